/*
 * Checks the currency, gear, buddy and evolve components of a player against small in-memory data
 * tables. Each test starts with the tables loaded by the fixture, feeds records in through calls
 * such as Refresh, AddOrUpdate or a Handle...Result method, and reads the outcome back through the
 * components' getters. The tables have to be in place before the records arrive, because balances,
 * gears and buddies are matched to rows by type, id or step. Some tests also capture the log to
 * check that refused or unmatched input is reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "platform/EngineLog.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

// Writes the Id element first and then the fields in the order given, so Row(1, {{"CurrencyType",
// "Gold"}}) holds an Id of 1 followed by a CurrencyType of Gold. Values go in unescaped, so they
// must not contain markup characters.
std::string Row(int id, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string row = "<Id>" + std::to_string(id) + "</Id>";
    for (const auto& [name, value] : fields)
        row += "<" + name + ">" + value + "</" + name + ">";
    return row;
}

// Gear grade rows: 101 and 102 Common (types 1 and 2), 201 Uncommon, 301 Rare, 401 Elite0; every
// grade merges the raised gear with two materials.
std::map<std::string, std::string> AccountTables() {
    // The gaps matter as much as the rows: GachaKeyGold has no currency row, grade id 999 has no
    // grade row and break-through step 6 has no row, and tests below depend on each of these being
    // missing.
    return {
        {"CurrencyData",
         Table("CurrencyData", {Row(1, {{"CurrencyType", "Gold"}}), Row(2, {{"CurrencyType", "Diamond"}}),
                                Row(5, {{"CurrencyType", "ScrollWP"}})})},
        {"GearTypeData",
         Table("GearTypeData", {Row(1, {{"GearPartType", "WP"}}), Row(2, {{"GearPartType", "Ring"}})})},
        {"GearGradeData",
         Table("GearGradeData", {Row(101, {{"GearTypeDataId", "1"}, {"GearGradeType", "Common"}}),
                                 Row(102, {{"GearTypeDataId", "2"}, {"GearGradeType", "Common"}}),
                                 Row(201, {{"GearTypeDataId", "1"}, {"GearGradeType", "Uncommon"}}),
                                 Row(301, {{"GearTypeDataId", "1"}, {"GearGradeType", "Rare"}}),
                                 Row(401, {{"GearTypeDataId", "1"}, {"GearGradeType", "Elite0"}})})},
        {"GearGradeUpData",
         Table("GearGradeUpData", {Row(1, {{"GearGradeType", "Common"}, {"MaterialCount", "2"}}),
                                   Row(2, {{"GearGradeType", "Uncommon"}, {"MaterialCount", "2"}}),
                                   Row(3, {{"GearGradeType", "Rare"}, {"MaterialCount", "2"}}),
                                   Row(4, {{"GearGradeType", "Elite0"}, {"MaterialCount", "2"}})})},
        {"BuddyBreakThroughData",
         Table("BuddyBreakThroughData",
               {Row(1, {{"Step", "0"}, {"MaxLevel", "10"}}), Row(2, {{"Step", "1"}, {"MaxLevel", "20"}})})},
    };
}

class CurrencyGearBuddyEvolveTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Gives each test the full set of tables. A test that needs another set calls LoadTables
        // again with its own documents.
        LoadTables(AccountTables());
    }

    static void LoadTables(std::map<std::string, std::string> documents) {
        // A failed ASSERT_TRUE returns from this helper only, so the calling test would still run
        // on; the failure is recorded all the same. ASSERT macros also require the function to
        // return void.
        ASSERT_TRUE(
            DataManager::Initialize("memory", std::make_shared<MemoryReader>(std::move(documents))).ok);
    }

    // These accessors dereference without a check, so the fixture's player must already have its
    // components.
    static MyPlayerCurrencyComponent& Currency() { return *Player().Currency(); }
    static MyPlayerGearComponent& Gear() { return *Player().Gear(); }
    static MyPlayerBuddyComponent& Buddy() { return *Player().Buddy(); }

    // Returns -1 when no balance of the type is held, which keeps "not held" apart from a held
    // balance of 0.
    static std::int64_t AmountOf(CurrencyType type) {
        const PlayerCurrency* currency = Currency().GetByCurrencyType(type);
        return currency ? currency->Amount() : -1;
    }

    // Gears 1, 2, 3 ... of the grade rows, in that order.
    static void HoldGears(const std::vector<int>& gradeIds) {
        std::vector<PlayerGearDataRecord> gears;
        // The id is worked out before push_back grows the vector, so the first gear gets 0 + 1 =
        // 1. HoldGears({101, 201}) therefore holds gear 1 of row 101 and gear 2 of row 201, both
        // at level 1.
        for (const int gradeId : gradeIds)
            gears.push_back({gradeId, static_cast<std::int64_t>(gears.size() + 1), 1, 77});
        Gear().Refresh(gears);
    }

    // A null entry becomes 0, which cannot be mistaken for a gear from HoldGears, whose ids start
    // at 1.
    static std::vector<std::int64_t> GearIds(const std::vector<PlayerGear*>& gears) {
        std::vector<std::int64_t> ids;
        for (const PlayerGear* gear : gears)
            ids.push_back(gear ? gear->Id() : 0);
        return ids;
    }

    // Slots are given by buddy record id in slot order, with 0 for an opened but empty slot. The
    // gears pair a part with a gear id, and neither kind of id has to belong to something held.
    static void Equip(std::vector<std::int64_t> buddySlots, std::int64_t skinBuddyId = 0,
                      std::vector<std::pair<GearPartType, std::int64_t>> gears = {}) {
        Gear().UpdateGearEquip(
            PlayerGearEquipDataRecord{std::move(buddySlots), std::move(gears), 1, 77, skinBuddyId});
    }
};

// Takes its arguments in another order than the record stores them: the record begins with the
// amount, then the type, then the record id.
PlayerCurrencyDataRecord Balance(std::int64_t id, CurrencyType type, std::int64_t amount) {
    return {amount, type, id, 77};
}

TEST_F(CurrencyGearBuddyEvolveTest, EarningsAddOnlyToHeldBalances) {
    Currency().Refresh({{Balance(1, CurrencyType::Gold, 500), Balance(2, CurrencyType::Diamond, 30)}});
    // Fetched before the earning, so the later check fails if the component replaces the entity
    // instead of changing its amount in place.
    const PlayerCurrency* gold = Currency().GetByCurrencyType(CurrencyType::Gold);
    platform::LogCapture log;

    Currency().AddOrAddValue(CurrencyType::Gold, 120);
    // ScrollWP does have a currency row, so what stops this earning is the missing balance and not
    // a missing row.
    Currency().AddOrAddValue(CurrencyType::ScrollWP, 5);

    EXPECT_EQ(gold->Amount(), 620) << "the entity a screen holds shows the new balance";
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 30);
    EXPECT_EQ(Currency().GetByCurrencyType(CurrencyType::ScrollWP), nullptr);
    EXPECT_TRUE(log.Contains("ScrollWP IS NOT IN MY PLAYER CURRENCY!!!"));
}

TEST_F(CurrencyGearBuddyEvolveTest, ARewardRecordAddsToItsOwnBalanceOrStartsANewOne) {
    struct Case {
        const char* name;
        PlayerCurrencyDataRecord reward;
        std::int64_t goldAfter;
        std::int64_t diamondsAfter;
    };
    // The record id decides, not the type. Record 1 is held with 500, so 40 more gives 540; record
    // 9 is also Gold but leaves the 500 as it is. Diamond is not held at all, so its record starts
    // a balance of 7.
    const std::vector<Case> cases = {
        {"same record", Balance(1, CurrencyType::Gold, 40), 540, -1},
        {"another record of a held type", Balance(9, CurrencyType::Gold, 40), 500, -1},
        {"a type not held", Balance(2, CurrencyType::Diamond, 7), 500, 7},
    };
    for (const Case& c : cases) {
        // Starts each case again from a single Gold balance, so nothing added by the case before
        // it can show up in the amounts.
        Currency().Refresh({{Balance(1, CurrencyType::Gold, 500)}});
        Currency().AddOrAddValue(c.reward);
        EXPECT_EQ(AmountOf(CurrencyType::Gold), c.goldAfter) << c.name;
        EXPECT_EQ(AmountOf(CurrencyType::Diamond), c.diamondsAfter) << c.name;
    }
}

TEST_F(CurrencyGearBuddyEvolveTest, ABalanceRefusesAnAmountOfAnotherType) {
    Currency().Refresh({{Balance(1, CurrencyType::Gold, 500)}});
    platform::LogCapture log;

    // Calls the balance entity directly, because the component would look up the Diamond balance
    // itself and never reach this mismatch.
    Currency().GetByCurrencyType(CurrencyType::Gold)->AddValue(CurrencyType::Diamond, 10);

    EXPECT_EQ(AmountOf(CurrencyType::Gold), 500);
    EXPECT_TRUE(log.Contains("Diamond IS NOT Gold!!!!"));
}

TEST_F(CurrencyGearBuddyEvolveTest, ALoginBalanceWithoutACurrencyRowIsLeftOut) {
    platform::LogCapture log;

    Currency().Refresh({{Balance(1, CurrencyType::Gold, 500), Balance(3, CurrencyType::GachaKeyGold, 2)}});

    // The count shows that the entry without a row is dropped altogether and not kept as a balance
    // lacking its data.
    EXPECT_EQ(Currency().Values().size(), 1u);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 500);
    EXPECT_TRUE(log.Contains("GachaKeyGold"));
}

TEST_F(CurrencyGearBuddyEvolveTest, GearsOfAGradeRowWithEnoughMaterialsCanBeMerged) {
    struct Case {
        const char* name;
        std::vector<int> gradeIds;
        std::vector<int> available;
    };
    // A merge needs the raised gear plus MaterialCount others of the same row, here 1 + 2 = 3.
    // Within one grade the rows come in the order of their first gear, so 102 precedes 101; across
    // grades the lower grade comes first, so 101 precedes 301 even when the 301 gears are held
    // first. Elite0 has a grade-up row and four gears, so it is the grade itself that rules it
    // out.
    const std::vector<Case> cases = {
        {"raised gear plus two materials", {101, 101, 101}, {101}},
        {"one material short", {101, 101}, {}},
        {"two rows, in the order of their first gear", {102, 101, 102, 101, 102, 101}, {102, 101}},
        {"grades in turn, whatever the gear order",
         {301, 301, 301, 201, 201, 201, 101, 101, 101},
         {101, 201, 301}},
        {"elite gears never", {401, 401, 401, 401}, {}},
        {"a gear without a grade row is passed over", {999, 999, 999, 101, 101, 101}, {101}},
    };
    for (const Case& c : cases) {
        HoldGears(c.gradeIds);
        EXPECT_EQ(Gear().GetGradeUpAvailableDataIds(), c.available) << c.name;
    }
}

TEST_F(CurrencyGearBuddyEvolveTest, NothingCanBeMergedWithoutGradeUpRows) {
    std::map<std::string, std::string> tables = AccountTables();
    tables.erase("GearGradeUpData");
    LoadTables(tables);
    // Four gears of one row would be more than the three needed if the grade-up rows were loaded,
    // so the empty result comes from the missing table alone.
    HoldGears({101, 101, 101, 101});

    EXPECT_TRUE(Gear().GetGradeUpAvailableDataIds().empty());
}

TEST_F(CurrencyGearBuddyEvolveTest, EquippedPartsShowTheHeldGearOrNone) {
    HoldGears({101, 201, 301});
    // Gear 2 is held and gear 55 is not. The Ring entry has to stay in the result with a null
    // gear, so callers of Equips must check the pointer and not just the key.
    Equip({}, 0, {{GearPartType::WP, 2}, {GearPartType::Ring, 55}});

    const std::map<GearPartType, PlayerGear*> equips = Gear().Equips();

    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(equips.at(GearPartType::WP), Gear().GetById(2));
    EXPECT_EQ(equips.at(GearPartType::Ring), nullptr) << "gear 55 is not held";
    EXPECT_EQ(GearIds(Gear().GearsExceptEquips()), (std::vector<std::int64_t>{1, 3}));
}

TEST_F(CurrencyGearBuddyEvolveTest, AGearReadsItsGradeAndTypeRows) {
    HoldGears({102, 999});

    const PlayerGear& known = *Gear().GetById(1);
    const PlayerGear& unknown = *Gear().GetById(2);

    // Stops the test before the dereferences below. The type is reached through the grade row:
    // gear 1 has row 102, whose GearTypeDataId 2 leads to Ring. Gear 2 has no grade row, so it has
    // no type either.
    ASSERT_NE(known.GearTypeData(), nullptr);
    EXPECT_EQ(known.GearGradeData()->GearGradeType, GearGradeType::Common);
    EXPECT_EQ(known.GearTypeData()->GearPartType, GearPartType::Ring);
    EXPECT_EQ(unknown.GearGradeData(), nullptr);
    EXPECT_EQ(unknown.GearTypeData(), nullptr);
}

TEST_F(CurrencyGearBuddyEvolveTest, AGradeUpStoresTheRaisedGearThenRemovesTheMaterials) {
    HoldGears({101, 101, 101, 201});
    Currency().Refresh({{Balance(1, CurrencyType::Gold, 500)}});
    ReplyPackets::PlayerGearGradeUpResult result;
    result.PlayerCurrencyDataRecords = {{Balance(1, CurrencyType::Gold, 300)}};
    result.GardeUpGearDataRecord = PlayerGearDataRecord{201, 1, 1, 77};
    // Gear 1 is both raised and listed for deletion, which makes the order of the two steps
    // visible. Storing first and removing afterwards leaves only gear 4; the other way round, gear
    // 1 would come back.
    result.DeletedGearIds = {2, 3, 1};

    Gear().HandlePlayerGearGradeUpResult(result);

    EXPECT_EQ(GearIds(Gear().Values()), (std::vector<std::int64_t>{4})) << "gear 1 is among the deleted ids";
    // The record carries the new balance, not a difference: 500 is replaced by 300.
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 300);
}

TEST_F(CurrencyGearBuddyEvolveTest, AMergeOfEveryAvailableGradeRaisesEachAndRemovesItsMaterials) {
    HoldGears({101, 101, 101, 102, 102, 102});
    ReplyPackets::PlayerGearGradeUpAvailableResult result;
    result.GardeUpGearDataRecords = {
        {PlayerGearDataRecord{201, 1, 1, 77}, PlayerGearDataRecord{201, 4, 1, 77}}};
    // The raised gears 1 and 4 are not listed here, so they outlive the removal of their
    // materials.
    result.DeletedGearIds = {2, 3, 5, 6};

    Gear().HandlePlayerGearGradeUpAvailableResult(result);

    EXPECT_EQ(GearIds(Gear().Values()), (std::vector<std::int64_t>{1, 4}));
    // Gear 4 was held as row 102, so 201 shows that the record was applied to it and that it was
    // not merely left alone.
    EXPECT_EQ(Gear().GetById(4)->DataId(), 201);
}

TEST_F(CurrencyGearBuddyEvolveTest, ALevelChangeSwapsIntoTheHeldGearAndBalances) {
    HoldGears({101});
    Currency().Refresh({{Balance(1, CurrencyType::Gold, 500), Balance(5, CurrencyType::ScrollWP, 9)}});
    // Held across both replies, so the level checks pass only if the existing gear object is
    // updated and this pointer stays valid.
    const PlayerGear* kept = Gear().GetById(1);
    const std::vector<PlayerCurrencyDataRecord> spent = {Balance(1, CurrencyType::Gold, 450),
                                                         Balance(5, CurrencyType::ScrollWP, 7)};

    ReplyPackets::PlayerGearLevelUpResult up;
    up.PlayerGearDataRecord = PlayerGearDataRecord{101, 1, 4, 77};
    up.CurrencyDataRecords = spent;
    Gear().HandlePlayerGearLevelUpResult(up);
    EXPECT_EQ(kept->Level(), 4);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 450);
    EXPECT_EQ(AmountOf(CurrencyType::ScrollWP), 7);

    ReplyPackets::PlayerGearLevelDownResult down;
    down.PlayerGearDataRecord = PlayerGearDataRecord{101, 1, 1, 77};
    // Only Gold is sent back here; its 450 is replaced by 600, not increased by it.
    down.CurrencyDataRecords = {{Balance(1, CurrencyType::Gold, 600)}};
    Gear().HandlePlayerGearLevelDownResult(down);
    EXPECT_EQ(kept->Level(), 1);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 600);
}

TEST_F(CurrencyGearBuddyEvolveTest, TheFirstFreeBuddySlot) {
    // These two checks must come before the first Equip call, since afterwards an equip record
    // exists. Without one there is no free slot (-1) and no opened slot (0).
    EXPECT_EQ(Buddy().GetEquipIndex(), -1) << "no equip record yet";
    EXPECT_EQ(Buddy().UnlockBuddySlotCount(), 0) << "no equip record yet";

    struct Case {
        const char* name;
        std::vector<std::int64_t> slots;
        int equipIndex;
        int opened;
    };
    // The index is that of the first 0 in the list, and the count is the length of the list, taken
    // slots included: {70, 0, 0} gives index 1 and 3 opened. The test adds no buddies, so both
    // answers come from the recorded ids alone.
    const std::vector<Case> cases = {
        {"one taken, two free", {70, 0, 0}, 1, 3},
        {"all taken", {70, 71}, -1, 2},
        {"none opened", {}, -1, 0},
    };
    for (const Case& c : cases) {
        Equip(c.slots);
        EXPECT_EQ(Buddy().GetEquipIndex(), c.equipIndex) << c.name;
        EXPECT_EQ(Buddy().UnlockBuddySlotCount(), c.opened) << c.name;
    }
}

TEST_F(CurrencyGearBuddyEvolveTest, BuddySlotsAndSkinShowTheHeldBuddiesByRecordId) {
    // The second value is the data id and the third the record id. Slots and skin refer to the
    // record id, so slot id 71 shows data id 4 and skin id 70 shows data id 3.
    Buddy().AddOrUpdate({{PlayerBuddyDataRecord{0, 3, 70, 5, 77}, PlayerBuddyDataRecord{1, 4, 71, 12, 77}}});
    Equip({71, 0, 99}, 70);

    // An empty slot and a slot whose buddy is not held both come back as null and are written as
    // 0, so the list keeps one entry for each slot.
    std::vector<std::int32_t> slotKinds;
    for (const PlayerBuddy* buddy : Buddy().Equips())
        slotKinds.push_back(buddy ? buddy->DataId() : 0);

    EXPECT_EQ(slotKinds, (std::vector<std::int32_t>{4, 0, 0})) << "buddy 99 is not held";
    ASSERT_NE(Buddy().Skin(), nullptr);
    EXPECT_EQ(Buddy().Skin()->DataId(), 3);
}

TEST_F(CurrencyGearBuddyEvolveTest, ABuddysLevelCapFollowsItsBreakThroughStep) {
    // The first value is the break-through step, which picks the cap: step 0 gives 10 and step 1
    // gives 20. Step 6 matches no row, so the cap falls back to 0 and the log names the table.
    Buddy().AddOrUpdate({{PlayerBuddyDataRecord{0, 3, 70, 5, 77}, PlayerBuddyDataRecord{1, 4, 71, 12, 77},
                          PlayerBuddyDataRecord{6, 5, 72, 40, 77}}});
    platform::LogCapture log;

    EXPECT_EQ(Buddy().GetByDataId(3)->MaxLevel(), 10);
    EXPECT_EQ(Buddy().GetByDataId(4)->MaxLevel(), 20);
    EXPECT_EQ(Buddy().GetByDataId(5)->MaxLevel(), 0) << "step 6 has no row";
    EXPECT_TRUE(log.Contains("BuddyBreakThroughData"));
}

TEST_F(CurrencyGearBuddyEvolveTest, EvolveStepsAreFoundByTheirRowAndForgottenTogether) {
    MyPlayerEvolveComponent& evolve = *Player().Evolve();
    evolve.Refresh({{PlayerEvoloveDataRecord{11, 1, 77}, PlayerEvoloveDataRecord{12, 2, 77}}});
    EvolveData taken;
    // Only the Id is filled in, as the lookup compares it with the data id of the held records,
    // here 11 and 12.
    taken.Id = 12;
    EvolveData notTaken;
    notTaken.Id = 13;

    ASSERT_NE(evolve.GetByDataId(taken), nullptr);
    EXPECT_EQ(evolve.GetByDataId(taken)->DataId(), 12);
    EXPECT_EQ(evolve.GetByDataId(notTaken), nullptr);

    // The list and the lookup by row are both checked afterwards, because a lookup that kept its
    // old entries would still report step 12 as taken.
    evolve.Clear();
    EXPECT_TRUE(evolve.Values().empty());
    EXPECT_EQ(evolve.GetByDataId(taken), nullptr);
}

}  // namespace
}  // namespace tqv::test
