/*
 * Runs the gear requests of a test account against a test server: wearing, levels, grades, merging
 * and the cheats that add or delete gears. A test puts gears and balances in place, takes a
 * snapshot with Stored, sends a request and compares both the reply and a second snapshot with
 * what the rule demands. Expected costs and refunds are summed from the server's own level table,
 * while material counts and grade steps are written out here. Refusals are checked by comparing
 * whole snapshots, so the snapshot has to be taken after the last change made by the setup.
 */
#include <gtest/gtest.h>

#include "TestAccount.h"
#include "data/DataManager.h"
#include "packets/CheatReplyPackets/CheatGearDeleteResult.h"
#include "packets/CheatRequestPackets/CheatGearDelete.h"
#include "packets/ReplyPackets/PlayerGearEquipRefreshResult.h"
#include "packets/ReplyPackets/PlayerGearEquipResult.h"
#include "packets/ReplyPackets/PlayerGearGradeDownResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "packets/ReplyPackets/PlayerGearLevelUpResult.h"
#include "packets/ReplyPackets/PlayerGearUnequipResult.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearEquipRefresh.h"
#include "packets/RequestPackets/PlayerGearGradeDown.h"
#include "packets/RequestPackets/PlayerGearGradeUp.h"
#include "packets/RequestPackets/PlayerGearGradeUpAvailable.h"
#include "packets/RequestPackets/PlayerGearLevelDown.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "packets/RequestPackets/PlayerGearLevelUpPossible.h"
#include "packets/RequestPackets/PlayerGearUnequip.h"

namespace tqv::server::test {
namespace {

// Gear grade rows of the shipped tables: type 1 and 2 are weapons, type 7 a necklace; the last
// two digits are the grade.
constexpr int kWeaponCommon = 101;
constexpr int kWeaponUncommon = 102;
constexpr int kWeaponRare = 103;
// Elite and Epic are families with steps inside them, 104 to 106 and 107 to 110 for this weapon. A
// grade-up raises the id by one, and a grade-down returns to the step ending in 0 of the same
// family.
constexpr int kWeaponElite0 = 104;
constexpr int kWeaponElite1 = 105;
constexpr int kWeaponElite2 = 106;
constexpr int kWeaponEpic0 = 107;
constexpr int kWeaponEpic3 = 110;
// A weapon of another type: refused as material for a common weapon, but accepted at Elite, where
// the same part is enough.
constexpr int kOtherWeaponCommon = 201;
constexpr int kOtherWeaponElite0 = 204;
constexpr int kNeckElite0 = 704;
// The weapon a new account already wears, as the merge test asserts before it relies on it.
constexpr int kStartingWeapon = 601;

class GearRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    const DataManager& Tables() { return server.Server().Content().Tables(); }

    // Gold and scrolls of the levels from 1 up to the level.
    std::pair<std::int64_t, std::int64_t> CostUpTo(int level) {
        // Row n of the level table holds the price of going from level n to n + 1, so the target
        // level's own row is left out. CostUpTo(3) adds rows 1 and 2, and CostUpTo(1) is zero. The
        // same sum serves as the refund for a gear of that level.
        std::int64_t gold = 0;
        std::int64_t scrolls = 0;
        for (int paid = 1; paid < level; ++paid) {
            gold += Tables().GearLevel().GetByLevel(paid)->GoldCost;
            scrolls += Tables().GearLevel().GetByLevel(paid)->ScrollCount;
        }
        return {gold, scrolls};
    }

    std::unique_ptr<ReplyPackets::PlayerGearLevelUpResult> LevelUp(std::int64_t gearId,
                                                                   bool possible = false) {
        // Both requests are answered with the same result type. The plain one raises a single
        // level; the other goes on as long as the currencies and the grade's max level allow.
        if (possible) {
            RequestPackets::PlayerGearLevelUpPossible request;
            request.GearId = gearId;
            return player.Send<ReplyPackets::PlayerGearLevelUpResult>(request);
        }
        RequestPackets::PlayerGearLevelUp request;
        request.GearId = gearId;
        return player.Send<ReplyPackets::PlayerGearLevelUpResult>(request);
    }

    std::unique_ptr<ReplyPackets::PlayerGearGradeUpResult> GradeUp(std::int64_t gearId,
                                                                   std::vector<std::int64_t> materials,
                                                                   int jokers = 0) {
        // Materials are gears named by id, jokers a number of currency units. One request can
        // carry both, which the refusal cases use to mix them.
        RequestPackets::PlayerGearGradeUp request;
        request.GearId = gearId;
        request.MaterialGearIds = std::move(materials);
        request.MaterialJokerCurrencyCount = jokers;
        return player.Send<ReplyPackets::PlayerGearGradeUpResult>(request);
    }

    PlayerGearDataRecord AddGearAtLevel(int gradeId, int level) {
        // Overwrites the gold and weapon scroll balances and leaves what the level-ups did not
        // use, so a caller must set its own balances and take its snapshot afterwards. It pays in
        // weapon scrolls and therefore suits weapons alone.
        player.Set(CurrencyType::Gold, 1'000'000);
        player.Set(CurrencyType::ScrollWP, 1'000);
        const PlayerGearDataRecord gear = player.AddGear(gradeId);
        // One request per level: level 3 takes two, at 1 and 2, and level 1 takes none.
        for (int at = 1; at < level; ++at) {
            EXPECT_EQ(LevelUp(gear.Id)->ReplyCode, ReplyCode::Success);
        }
        // The record returned by AddGear still says level 1, so the raised gear is read back from
        // the server.
        return *player.Stored().Gear(gear.Id);
    }

    // Must be declared before player, which is built from it.
    TestServer server{{.dev = true}};
    TestAccount player{server, "player"};
};

TEST_F(GearRules, EquipTakesThePartOverAndUnequipFreesIt) {
    const Holdings start = player.Stored();
    // The weapon part must be taken at the start; otherwise the equip below would fill a free part
    // and not show that a worn gear is replaced.
    ASSERT_EQ(start.equip.EquipInformations.front().first, GearPartType::WP);
    const PlayerGearDataRecord weapon = player.AddGear(kWeaponCommon);

    RequestPackets::PlayerGearEquip equip;
    equip.GearId = weapon.Id;
    const auto equipped = player.Send<ReplyPackets::PlayerGearEquipResult>(equip);
    ASSERT_EQ(equipped->ReplyCode, ReplyCode::Success);
    const auto& worn = equipped->PlayerGearEquipDataRecord->EquipInformations;
    // Exactly one entry for the part means the old weapon gave way, and the next check that the
    // new one took its place.
    EXPECT_EQ(std::ranges::count(worn, GearPartType::WP, &std::pair<GearPartType, std::int64_t>::first), 1);
    EXPECT_NE(std::ranges::find(worn, std::pair{GearPartType::WP, weapon.Id}), worn.end());
    EXPECT_EQ(player.Stored().equip, *equipped->PlayerGearEquipDataRecord);

    RequestPackets::PlayerGearUnequip unequip;
    unequip.GearId = weapon.Id;
    const auto unequipped = player.Send<ReplyPackets::PlayerGearUnequipResult>(unequip);
    ASSERT_EQ(unequipped->ReplyCode, ReplyCode::Success);
    // The part stays empty: the weapon worn before the equip does not come back.
    EXPECT_EQ(std::ranges::count(unequipped->PlayerGearEquipDataRecord->EquipInformations, GearPartType::WP,
                                 &std::pair<GearPartType, std::int64_t>::first),
              0);
    EXPECT_EQ(player.Stored().equip, *unequipped->PlayerGearEquipDataRecord);

    // A gear not worn cannot be taken off; a gear of another account cannot be worn.
    const Holdings before = player.Stored();
    // The same request sent again is refused as invalid, because the gear is the player's but no
    // longer worn. From another account the same id counts as not existing at all.
    EXPECT_EQ(player.Send<ReplyPackets::PlayerGearUnequipResult>(unequip)->ReplyCode,
              ReplyCode::FailedInvalid);
    TestAccount other(server, "other");
    EXPECT_EQ(other.Send<ReplyPackets::PlayerGearEquipResult>(equip)->ReplyCode, ReplyCode::FailedNotExist);
    EXPECT_EQ(other.Send<ReplyPackets::PlayerGearUnequipResult>(unequip)->ReplyCode,
              ReplyCode::FailedNotExist);
    EXPECT_EQ(player.Stored(), before);
}

TEST_F(GearRules, LevelUpPaysTheLevelTable) {
    const PlayerGearDataRecord weapon = player.AddGear(kWeaponCommon);
    const Holdings before = player.Stored();
    // The row of the current level gives the price, so going from 1 to 2 is paid by row 1.
    const GearLevelData& first = *Tables().GearLevel().GetByLevel(1);

    const auto raised = LevelUp(weapon.Id);
    ASSERT_EQ(raised->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(raised->PlayerGearDataRecord->Level, 2);
    const Holdings after = player.Stored();
    EXPECT_EQ(after.Amount(CurrencyType::Gold), before.Amount(CurrencyType::Gold) - first.GoldCost);
    EXPECT_EQ(after.Amount(CurrencyType::ScrollWP),
              before.Amount(CurrencyType::ScrollWP) - first.ScrollCount);
    EXPECT_EQ(after.Gear(weapon.Id)->Level, 2);
    ASSERT_EQ(raised->CurrencyDataRecords->size(), 2u);
    // The reply lists gold first and the scrolls second, with the balances left and not the
    // amounts paid.
    EXPECT_EQ(raised->CurrencyDataRecords->at(0).Amount, after.Amount(CurrencyType::Gold));
    EXPECT_EQ(raised->CurrencyDataRecords->at(1).Amount, after.Amount(CurrencyType::ScrollWP));
}

TEST_F(GearRules, LevelUpRefusalsChangeNothing) {
    const PlayerGearDataRecord weapon = player.AddGear(kWeaponCommon);
    const PlayerGearDataRecord maxed =
        AddGearAtLevel(kWeaponCommon, Tables().GearGrade().GetByDataId(kWeaponCommon)->MaxLevel);
    struct Case {
        const char* name;
        // The currency set to zero for the case; None leaves both balances full, so that the
        // refusal has to come from the gear itself.
        CurrencyType emptied;
        std::int64_t gearId;
        ReplyCode expected;
    };
    const Case cases[] = {
        {"no gold", CurrencyType::Gold, weapon.Id, ReplyCode::FailedNotEnoughGold},
        {"no scrolls of the part", CurrencyType::ScrollWP, weapon.Id, ReplyCode::FailedNotEnoughCurrency},
        {"at the grade's max level", CurrencyType::None, maxed.Id, ReplyCode::FailedMaxLevel},
        {"unknown gear", CurrencyType::None, 9999, ReplyCode::FailedNotExist},
    };
    for (const Case& c : cases) {
        // Filled again for each case, because the case before may have emptied one of them.
        player.Set(CurrencyType::Gold, 1'000'000);
        player.Set(CurrencyType::ScrollWP, 1'000);
        if (c.emptied != CurrencyType::None) {
            player.Set(c.emptied, 0);
        }
        const Holdings before = player.Stored();
        // Both level-up requests must refuse with the same code when not even one level can be
        // gained.
        for (const bool possible : {false, true}) {
            EXPECT_EQ(LevelUp(c.gearId, possible)->ReplyCode, c.expected)
                << c.name << " possible " << possible;
        }
        EXPECT_EQ(player.Stored(), before) << c.name;
    }
    TestAccount other(server, "other");
    RequestPackets::PlayerGearLevelUp request;
    request.GearId = weapon.Id;
    EXPECT_EQ(other.Send<ReplyPackets::PlayerGearLevelUpResult>(request)->ReplyCode,
              ReplyCode::FailedNotExist);
}

TEST_F(GearRules, LevelUpPossibleRaisesAsFarAsTheCurrenciesPay) {
    const PlayerGearDataRecord weapon = player.AddGear(kWeaponCommon);
    // Gold for two levels plus 1 left over, with more than enough scrolls, so gold is what stops
    // the raise. The gear goes from 1 to 3 and the single gold stays.
    const auto [twoGold, twoScrolls] = CostUpTo(3);
    player.Set(CurrencyType::Gold, twoGold + 1);
    player.Set(CurrencyType::ScrollWP, 1'000);
    const auto two = LevelUp(weapon.Id, true);
    ASSERT_EQ(two->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(two->PlayerGearDataRecord->Level, 3);
    Holdings held = player.Stored();
    EXPECT_EQ(held.Amount(CurrencyType::Gold), 1);
    EXPECT_EQ(held.Amount(CurrencyType::ScrollWP), 1'000 - twoScrolls);

    // Plenty of both stops at the grade's max level.
    player.Set(CurrencyType::Gold, 1'000'000);
    const int maxLevel = Tables().GearGrade().GetByDataId(kWeaponCommon)->MaxLevel;
    const auto toMax = LevelUp(weapon.Id, true);
    ASSERT_EQ(toMax->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(toMax->PlayerGearDataRecord->Level, maxLevel);
    held = player.Stored();
    EXPECT_EQ(held.Gear(weapon.Id)->Level, maxLevel);
    // The gear was already at level 3, so the price is the sum up to the max level less the part
    // paid before, which leaves the rows from 3 to one below the max.
    EXPECT_EQ(held.Amount(CurrencyType::Gold), 1'000'000 - (CostUpTo(maxLevel).first - CostUpTo(3).first));
}

TEST_F(GearRules, LevelDownPaysTheLevelsBack) {
    // Level 5 was reached by paying rows 1 to 4, and one request gives that whole sum back, with
    // no fee and no stop at the levels between.
    const PlayerGearDataRecord weapon = AddGearAtLevel(kWeaponCommon, 5);
    const Holdings before = player.Stored();
    RequestPackets::PlayerGearLevelDown request;
    request.GearId = weapon.Id;
    const auto lowered = player.Send<ReplyPackets::PlayerGearLevelDownResult>(request);
    ASSERT_EQ(lowered->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(lowered->PlayerGearDataRecord->Level, 1);
    const Holdings after = player.Stored();
    EXPECT_EQ(after.Gear(weapon.Id)->Level, 1);
    EXPECT_EQ(after.Amount(CurrencyType::Gold), before.Amount(CurrencyType::Gold) + CostUpTo(5).first);
    EXPECT_EQ(after.Amount(CurrencyType::ScrollWP),
              before.Amount(CurrencyType::ScrollWP) + CostUpTo(5).second);

    // At level 1 nothing is left to pay back; a second refund would create currency.
    EXPECT_EQ(player.Send<ReplyPackets::PlayerGearLevelDownResult>(request)->ReplyCode,
              ReplyCode::FailedMinLevel);
    EXPECT_EQ(player.Stored(), after);
}

TEST_F(GearRules, GradeUpConsumesMaterialsAndPaysTheirLevelsBack) {
    // The three gears have different levels, 3, 2 and 1, so the refund shows whose levels are paid
    // back.
    const PlayerGearDataRecord target = AddGearAtLevel(kWeaponCommon, 3);
    const PlayerGearDataRecord levelled = AddGearAtLevel(kWeaponCommon, 2);
    const PlayerGearDataRecord plain = player.AddGear(kWeaponCommon);
    // Taken after the helpers, which reset the gold and scroll balances.
    const Holdings before = player.Stored();

    const auto merged = GradeUp(target.Id, {levelled.Id, plain.Id});
    ASSERT_EQ(merged->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(merged->DeletedGearIds, (std::vector<std::int64_t>{levelled.Id, plain.Id}));
    EXPECT_EQ(merged->GardeUpGearDataRecord->Id, target.Id);
    EXPECT_EQ(merged->GardeUpGearDataRecord->DataId, kWeaponUncommon);
    // The target keeps its id and its level; just the grade changes.
    EXPECT_EQ(merged->GardeUpGearDataRecord->Level, 3);

    const Holdings after = player.Stored();
    EXPECT_EQ(after.gears.size(), before.gears.size() - 2);
    EXPECT_EQ(*after.Gear(target.Id), *merged->GardeUpGearDataRecord);
    EXPECT_EQ(after.Gear(levelled.Id), nullptr);
    // The refund is the levelled material's alone, row 1 of the table. The plain one at level 1
    // adds nothing, the target's own levels are not paid back, and the merge itself costs no gold.
    EXPECT_EQ(after.Amount(CurrencyType::Gold), before.Amount(CurrencyType::Gold) + CostUpTo(2).first);
    EXPECT_EQ(after.Amount(CurrencyType::ScrollWP),
              before.Amount(CurrencyType::ScrollWP) + CostUpTo(2).second);
}

TEST_F(GearRules, GradeUpRefusesBadMaterialsAndChangesNothing) {
    const PlayerGearDataRecord target = player.AddGear(kWeaponCommon);
    const PlayerGearDataRecord a = player.AddGear(kWeaponCommon);
    const PlayerGearDataRecord b = player.AddGear(kWeaponCommon);
    const PlayerGearDataRecord otherType = player.AddGear(kOtherWeaponCommon);
    const PlayerGearDataRecord uncommon = player.AddGear(kWeaponUncommon);
    // The highest grade of this weapon, with no next grade to go to.
    const PlayerGearDataRecord legend = player.AddGear(112);
    const std::int64_t worn = player.Stored().equip.EquipInformations.front().second;
    TestAccount other(server, "other");
    const PlayerGearDataRecord foreign = other.AddGear(kWeaponCommon);
    // Enough jokers are held, so the joker case below is refused for the kind of material and not
    // for a shortage.
    player.Set(CurrencyType::JokerWPElite, 5);

    struct Case {
        const char* name;
        std::int64_t target;
        std::vector<std::int64_t> materials;
        int jokers;
        ReplyCode expected;
    };
    // A common weapon takes two gears of its own type and grade. The cases about a bad material
    // therefore hand in two, one good and one bad, so that the count is right and the material
    // itself causes the refusal. The joker case likewise makes two with one gear and one joker.
    const Case cases[] = {
        {"one material short", target.Id, {a.Id}, 0, ReplyCode::FailedNotEnoughMaterialCount},
        {"one material too many", target.Id, {a.Id, b.Id, otherType.Id}, 0, ReplyCode::FailedInvalidMaterial},
        {"the same material twice", target.Id, {a.Id, a.Id}, 0, ReplyCode::FailedInvalidMaterial},
        {"the target as its own material", target.Id, {a.Id, target.Id}, 0, ReplyCode::FailedInvalidMaterial},
        {"a material of another gear type",
         target.Id,
         {a.Id, otherType.Id},
         0,
         ReplyCode::FailedInvalidMaterial},
        {"a material of another grade", target.Id, {a.Id, uncommon.Id}, 0, ReplyCode::FailedInvalidMaterial},
        {"a material that is worn", target.Id, {a.Id, worn}, 0, ReplyCode::FailedInvalidMaterial},
        {"a joker where the same type is asked", target.Id, {a.Id}, 1, ReplyCode::FailedInvalidMaterial},
        {"a negative joker count", target.Id, {a.Id, b.Id}, -1, ReplyCode::FailedInvalid},
        {"a material of another account", target.Id, {a.Id, foreign.Id}, 0, ReplyCode::FailedNotExist},
        {"a target of another account", foreign.Id, {a.Id, b.Id}, 0, ReplyCode::FailedNotExist},
        {"the highest grade", legend.Id, {}, 0, ReplyCode::FailedMaxLevel},
    };
    const Holdings before = player.Stored();
    for (const Case& c : cases) {
        EXPECT_EQ(GradeUp(c.target, c.materials, c.jokers)->ReplyCode, c.expected) << c.name;
    }
    // The snapshot also covers the materials and jokers offered: a refused merge must not have
    // used up the good half of its materials.
    EXPECT_EQ(player.Stored(), before);
}

TEST_F(GearRules, GradeUpTakesJokersOrGearsOfThePartWhereTheTableAllows) {
    // An Elite0 weapon takes one material, which may be a joker or any gear of the same part and
    // grade, whatever its type.
    const PlayerGearDataRecord target = player.AddGear(kWeaponElite0);
    const PlayerGearDataRecord sameSlot = player.AddGear(kOtherWeaponElite0);
    const PlayerGearDataRecord neck = player.AddGear(kNeckElite0);

    // No joker is held yet. Jokers are allowed at this grade, so the refusal is about currency,
    // unlike the one for a common weapon.
    EXPECT_EQ(GradeUp(target.Id, {}, 1)->ReplyCode, ReplyCode::FailedNotEnoughCurrency);
    // The necklace has the right grade but belongs to another part.
    EXPECT_EQ(GradeUp(target.Id, {neck.Id})->ReplyCode, ReplyCode::FailedInvalidMaterial);

    const auto byGear = GradeUp(target.Id, {sameSlot.Id});
    ASSERT_EQ(byGear->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(byGear->GardeUpGearDataRecord->DataId, kWeaponElite1);

    player.Set(CurrencyType::JokerWPElite, 3);
    // The target is now Elite1, and this second step again takes one material, paid by one of the
    // three jokers.
    const auto byJoker = GradeUp(target.Id, {}, 1);
    ASSERT_EQ(byJoker->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(byJoker->GardeUpGearDataRecord->DataId, kWeaponElite2);
    EXPECT_TRUE(byJoker->DeletedGearIds.empty());
    ASSERT_EQ(byJoker->PlayerCurrencyDataRecords->size(), 1u);
    EXPECT_EQ(byJoker->PlayerCurrencyDataRecords->front().CurrencyType, CurrencyType::JokerWPElite);
    EXPECT_EQ(byJoker->PlayerCurrencyDataRecords->front().Amount, 2);
    const Holdings held = player.Stored();
    EXPECT_EQ(held.Amount(CurrencyType::JokerWPElite), 2);
    EXPECT_EQ(held.Gear(target.Id)->DataId, kWeaponElite2);
    // The necklace refused earlier must not have been consumed.
    EXPECT_NE(held.Gear(neck.Id), nullptr);
}

TEST_F(GearRules, GradeDownFallsToTheFamilysFirstGradeAndGivesJokersAndLevelsBack) {
    struct Case {
        int from;
        int to;
        CurrencyType joker;
        // The jokers are the sum of the materials of the steps undone: Elite2 gives 1 + 1 = 2 and
        // Epic3 gives 1 + 1 + 2 = 4.
        std::int64_t jokers;
    };
    // Elite0 -> 1 and 1 -> 2 each take one Elite material; Epic0 -> 1 one, 1 -> 2 one, 2 -> 3 two.
    const Case cases[] = {
        {kWeaponElite1, kWeaponElite0, CurrencyType::JokerWPElite, 1},
        {kWeaponElite2, kWeaponElite0, CurrencyType::JokerWPElite, 2},
        {kWeaponEpic3, kWeaponEpic0, CurrencyType::JokerWPEpic, 4},
    };
    for (const Case& c : cases) {
        const PlayerGearDataRecord gear = AddGearAtLevel(c.from, 4);
        // Taken anew in each round, since the first two cases pay the same joker and its balance
        // grows from one to the next.
        const Holdings before = player.Stored();
        RequestPackets::PlayerGearGradeDown request;
        request.GearId = gear.Id;
        const auto lowered = player.Send<ReplyPackets::PlayerGearGradeDownResult>(request);
        ASSERT_EQ(lowered->ReplyCode, ReplyCode::Success) << c.from;
        EXPECT_EQ(lowered->PlayerGearDataRecord->DataId, c.to);
        EXPECT_EQ(lowered->PlayerGearDataRecord->Level, 1);
        const Holdings after = player.Stored();
        EXPECT_EQ(*after.Gear(gear.Id), *lowered->PlayerGearDataRecord);
        EXPECT_EQ(after.Amount(c.joker), before.Amount(c.joker) + c.jokers) << c.from;
        // Level 4 falls to 1 together with the grade, so rows 1 to 3 come back in the same reply.
        EXPECT_EQ(after.Amount(CurrencyType::Gold), before.Amount(CurrencyType::Gold) + CostUpTo(4).first);
        EXPECT_EQ(after.Amount(CurrencyType::ScrollWP),
                  before.Amount(CurrencyType::ScrollWP) + CostUpTo(4).second);
    }
    // Grades with no lower step in their family: Common and Rare stand alone here, and Elite0 and
    // Epic0 are already the first. They do not fall into the family below.
    for (const int grade : {kWeaponCommon, kWeaponRare, kWeaponElite0, kWeaponEpic0}) {
        const PlayerGearDataRecord gear = player.AddGear(grade);
        const Holdings before = player.Stored();
        RequestPackets::PlayerGearGradeDown request;
        request.GearId = gear.Id;
        EXPECT_EQ(player.Send<ReplyPackets::PlayerGearGradeDownResult>(request)->ReplyCode,
                  ReplyCode::FailedInvalid)
            << grade;
        EXPECT_EQ(player.Stored(), before);
    }
}

TEST_F(GearRules, MergeAllMergesEveryAvailableGroupGradeAfterGrade) {
    const Holdings start = player.Stored();
    const std::int64_t worn = start.equip.EquipInformations.front().second;
    ASSERT_EQ(start.Gear(worn)->DataId, kStartingWeapon);
    // With the worn one these make three starting weapons, one target and its two materials.
    player.AddGear(kStartingWeapon);
    player.AddGear(kStartingWeapon);
    std::vector<std::int64_t> commons;
    for (int i = 0; i < 9; ++i) {
        commons.push_back(player.AddGear(kWeaponCommon).Id);
    }
    // Two of this type are one short of a merge and must come through unchanged.
    const PlayerGearDataRecord lone = player.AddGear(kOtherWeaponCommon);
    player.AddGear(kOtherWeaponCommon);

    const auto merged = player.Send<ReplyPackets::PlayerGearGradeUpAvailableResult>(
        RequestPackets::PlayerGearGradeUpAvailable{});
    ASSERT_EQ(merged->ReplyCode, ReplyCode::Success);
    // The worn gear is the one raised; nine commons make three uncommons, which make one rare.
    ASSERT_EQ(merged->GardeUpGearDataRecords->size(), 2u);
    // The uncommons made on the way are not listed: one of the three became the rare and the other
    // two were consumed.
    EXPECT_EQ(merged->GardeUpGearDataRecords->at(0).Id, worn);
    EXPECT_EQ(merged->GardeUpGearDataRecords->at(0).DataId, kStartingWeapon + 1);
    EXPECT_EQ(merged->GardeUpGearDataRecords->at(1).DataId, kWeaponRare);
    // Two starting weapons, two for each of the three common merges, and two of the uncommons made
    // that way, 10 in all.
    EXPECT_EQ(merged->DeletedGearIds.size(), 2u + 6u + 2u);

    const Holdings after = player.Stored();
    // 13 gears were added and 10 deleted, which leaves 3 more than at the start: the rare and the
    // two weapons that could not merge.
    EXPECT_EQ(after.gears.size(), start.gears.size() + 2 + 9 + 2 - merged->DeletedGearIds.size());
    // The worn gear keeps its id through the merge, so the equip record needs no change.
    EXPECT_EQ(after.equip, start.equip);
    EXPECT_EQ(after.Gear(worn)->DataId, kStartingWeapon + 1);
    EXPECT_EQ(after.Gear(lone.Id)->DataId, kOtherWeaponCommon);
    for (const std::int64_t id : merged->DeletedGearIds) {
        EXPECT_EQ(after.Gear(id), nullptr);
    }

    // What remains forms no group of three, so a second run finds nothing to do and is refused
    // rather than answered with an empty success.
    EXPECT_EQ(player
                  .Send<ReplyPackets::PlayerGearGradeUpAvailableResult>(
                      RequestPackets::PlayerGearGradeUpAvailable{})
                  ->ReplyCode,
              ReplyCode::FailedNotEnoughMaterialCount);
    EXPECT_EQ(player.Stored(), after);
}

TEST_F(GearRules, EquipRecordOpensABuddyPlacePerBuddyUnlockStepTaken) {
    // Asks the server to bring the equip record up to date and returns how many buddy places it
    // has.
    const auto refresh = [&] {
        const auto reply =
            player.Send<ReplyPackets::PlayerGearEquipRefreshResult>(RequestPackets::PlayerGearEquipRefresh{});
        EXPECT_EQ(reply->ReplyCode, ReplyCode::Success);
        return reply->PlayerGearEquipDataRecord->EquipBuddyIds.size();
    };
    const std::vector<const EvolveData*> unlocks =
        Tables().Evolve().GetAllBySkillEffectType(SkillEffectType::BuddyUnlock);
    ASSERT_GE(unlocks.size(), 2u);
    // A step with another effect, needed to show that evolving as such opens no place. The
    // assertion guards against the first row being an unlock.
    const EvolveData* other = &Tables().Evolve().All().front();
    ASSERT_NE(other->SkillEffectType, SkillEffectType::BuddyUnlock);

    EXPECT_EQ(refresh(), 0u);
    player.TakeEvolveStep(other->Id);
    EXPECT_EQ(refresh(), 0u);
    player.TakeEvolveStep(unlocks[0]->Id);
    EXPECT_EQ(refresh(), 1u);
    player.TakeEvolveStep(unlocks[1]->Id);
    EXPECT_EQ(refresh(), 2u);
    // An open place without a buddy holds 0, so the size of the list counts places and not
    // buddies.
    EXPECT_EQ(player.Stored().equip.EquipBuddyIds, (std::vector<std::int64_t>{0, 0}));
}

TEST_F(GearRules, CheatsAddAGearAndDeleteAWornOne) {
    CheatRequestPackets::CheatGearAdd unknown;
    unknown.GearGradeDataId = 99'999;
    EXPECT_EQ(player.Send<CheatReplyPackets::CheatGearAddResult>(unknown)->ReplyCode,
              ReplyCode::FailedNoData);

    const PlayerGearDataRecord added = player.AddGear(kWeaponElite0);
    EXPECT_EQ(added.Level, 1);
    // The reply must match the stored gear in each field, not just by id.
    EXPECT_EQ(*player.Stored().Gear(added.Id), added);

    const Holdings start = player.Stored();
    const std::int64_t worn = start.equip.EquipInformations.front().second;
    CheatRequestPackets::CheatGearDelete remove;
    remove.CheatGearId = worn;
    TestAccount other(server, "other");
    EXPECT_EQ(other.Send<CheatReplyPackets::CheatGearDeleteResult>(remove)->ReplyCode,
              ReplyCode::FailedNotExist);
    // A cheat too reaches no further than the account that sends it.
    EXPECT_EQ(player.Stored(), start);

    const auto removed = player.Send<CheatReplyPackets::CheatGearDeleteResult>(remove);
    ASSERT_EQ(removed->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(removed->RemovePlayerGearId, worn);
    // Deleting a worn gear also takes its entry out of the equip record; otherwise the record
    // would name a gear that no longer exists.
    EXPECT_EQ(removed->PlayerGearEquipDataRecord->EquipInformations.size(),
              start.equip.EquipInformations.size() - 1);
    const Holdings after = player.Stored();
    EXPECT_EQ(after.Gear(worn), nullptr);
    EXPECT_EQ(after.equip, *removed->PlayerGearEquipDataRecord);
}

}  // namespace
}  // namespace tqv::server::test
