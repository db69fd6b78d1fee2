/*
 * Runs the buddy requests for unlocking, levelling, breakthrough, placing and skins against a live
 * test server. A test usually sets a currency to an exact amount, sends a request, then checks the
 * reply and what the account has stored. Refusals are mostly checked by comparing the stored
 * holdings before and after, so a partial change would show. Prices, caps and step counts are read
 * from the server's own tables, so the expected values follow the content data.
 */
#include <gtest/gtest.h>

#include "TestAccount.h"
#include "data/DataManager.h"
#include "packets/ReplyPackets/PlayerBuddyBreakthroughResult.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddySwapResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"
#include "packets/RequestPackets/PlayerBuddyBreakthrough.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyLevelUp.h"
#include "packets/RequestPackets/PlayerBuddyLevelUpAvailable.h"
#include "packets/RequestPackets/PlayerBuddySkinEquip.h"
#include "packets/RequestPackets/PlayerBuddySkinUnequip.h"
#include "packets/RequestPackets/PlayerBuddySwap.h"
#include "packets/RequestPackets/PlayerBuddyUnequip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"

namespace tqv::server::test {
namespace {

// gtest builds a new fixture object for each test, so a test starts with its own server and player
// and must unlock the buddies it needs itself.
class BuddyRules : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a server that did not start is
    // reported with its own error.
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    const DataManager& Tables() { return server.Server().Content().Tables(); }

    // The first buddy row with that way of unlocking.
    const BuddyData& RowUnlockedBy(BuddyUnlockType type) {
        // Throws rather than returning a pointer, so callers can bind the result to a reference
        // without a null check; gtest reports the exception as a failure of the running test.
        for (const BuddyData& row : Tables().Buddy().All()) {
            if (row.UnlockType == type) {
                return row;
            }
        }
        throw std::runtime_error("no buddy row of that unlock type");
    }

    // Hands back the whole reply without checking it, so the same helper serves both the
    // successful and the refused cases.
    std::unique_ptr<ReplyPackets::PlayerBuddyUnlockResult> Unlock(TestAccount& who, int buddyDataId) {
        RequestPackets::PlayerBuddyUnlock request;
        request.BuddyDataId = buddyDataId;
        return who.Send<ReplyPackets::PlayerBuddyUnlockResult>(request);
    }

    // Sets the diamond balance to the row's exact price before unlocking, replacing what was
    // there. Tests that care about diamonds must set them again afterwards.
    PlayerBuddyDataRecord Unlocked(TestAccount& who, const BuddyData& row) {
        who.Set(CurrencyType::Diamond, row.UnlockValue);
        const auto reply = Unlock(who, row.Id);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        // After a refusal without a record the caller gets a default record, and the failure is
        // already noted here.
        EXPECT_EQ(reply->ReplyCode, ReplyCode::Success);
        return reply->PlayerBuddyDataRecord.value_or(PlayerBuddyDataRecord{});
    }

    // Takes the Id of the player's own buddy record, not the Id of its table row. Slots count from
    // 0.
    std::unique_ptr<ReplyPackets::PlayerBuddyEquipResult> Place(TestAccount& who, std::int64_t buddyId,
                                                                int slot) {
        RequestPackets::PlayerBuddyEquip request;
        request.BuddyId = buddyId;
        request.SlotIdx = slot;
        return who.Send<ReplyPackets::PlayerBuddyEquipResult>(request);
    }

    // Takes the first evolve steps whose effect is BuddyUnlock, one step per place. OpenPlaces(2)
    // takes unlocks[0] and unlocks[1], after which slots 0 and 1 accept buddies.
    void OpenPlaces(int count) {
        const auto unlocks = Tables().Evolve().GetAllBySkillEffectType(SkillEffectType::BuddyUnlock);
        ASSERT_GE(unlocks.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            player.TakeEvolveStep(unlocks[static_cast<std::size_t>(i)]->Id);
        }
    }

    // Must stay declared before the player: members are built in this order and destroyed in
    // reverse, and the account is constructed from the server.
    TestServer server{{.dev = true}};
    TestAccount player{server, "player"};
};

TEST_F(BuddyRules, UnlockPaysTheBuddysDiamondPriceOnce) {
    const BuddyData& row = RowUnlockedBy(BuddyUnlockType::Diamond);
    // The odd 7 shows that exactly the price is taken: with a price of 100 the balance would go
    // from 107 to 7.
    player.Set(CurrencyType::Diamond, row.UnlockValue + 7);
    const auto unlocked = Unlock(player, row.Id);
    ASSERT_EQ(unlocked->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(unlocked->PlayerBuddyDataRecord->DataId, row.Id);
    EXPECT_EQ(unlocked->PlayerBuddyDataRecord->Level, 1);
    EXPECT_EQ(unlocked->PlayerBuddyDataRecord->BreakthroughStep, 1);
    // ASSERT guards the front() below, which is undefined on an empty list. The record carries the
    // new balance, not the amount paid.
    ASSERT_EQ(unlocked->PlayerCurrencyDataRecords->size(), 1u);
    EXPECT_EQ(unlocked->PlayerCurrencyDataRecords->front().Amount, 7);
    const Holdings held = player.Stored();
    EXPECT_EQ(held.buddies, (std::vector<PlayerBuddyDataRecord>{*unlocked->PlayerBuddyDataRecord}));
    EXPECT_EQ(held.Amount(CurrencyType::Diamond), 7);

    // With far more diamonds than before, a second unlock can only be refused because the buddy is
    // already owned, not for lack of money.
    player.Set(CurrencyType::Diamond, 1'000'000);
    const Holdings before = player.Stored();
    EXPECT_EQ(Unlock(player, row.Id)->ReplyCode, ReplyCode::FailedAlreadyExist);
    EXPECT_EQ(player.Stored(), before);
}

TEST_F(BuddyRules, UnlockRefusalsChangeNothing) {
    const BuddyData& priced = RowUnlockedBy(BuddyUnlockType::Diamond);
    const BuddyData& earned = RowUnlockedBy(BuddyUnlockType::Achievement);
    // One diamond short is the closest balance that must still be refused.
    player.Set(CurrencyType::Diamond, priced.UnlockValue - 1);
    // One snapshot covers all three refusals below: too few diamonds, a row that is earned and not
    // bought, and an id with no row.
    const Holdings before = player.Stored();
    EXPECT_EQ(Unlock(player, priced.Id)->ReplyCode, ReplyCode::FailedNotEnoughCurrency);
    EXPECT_EQ(Unlock(player, earned.Id)->ReplyCode, ReplyCode::FailedNotEnoughCondition);
    EXPECT_EQ(Unlock(player, 99'999)->ReplyCode, ReplyCode::FailedNoData);
    EXPECT_EQ(player.Stored(), before);
}

TEST_F(BuddyRules, LevelsArePaidInGoldUpToTheCapOfTheStep) {
    const PlayerBuddyDataRecord buddy = Unlocked(player, RowUnlockedBy(BuddyUnlockType::Diamond));
    // The cost on a level's row is the price of leaving that level: the row of level 1 pays for 1
    // to 2, and rows 2 and 3 together pay for 2 to 4.
    const std::int64_t first = Tables().BuddyLevel().GetByLevel(1)->GoldCost;
    const std::int64_t second = Tables().BuddyLevel().GetByLevel(2)->GoldCost;
    const std::int64_t third = Tables().BuddyLevel().GetByLevel(3)->GoldCost;
    // Exactly one level's price, so the first request succeeds and leaves 0, and the same request
    // sent again is refused for gold.
    player.Set(CurrencyType::Gold, first);

    RequestPackets::PlayerBuddyLevelUp one;
    one.BuddyId = buddy.Id;
    const auto raised = player.Send<ReplyPackets::PlayerBuddyLevelUpResult>(one);
    ASSERT_EQ(raised->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(raised->PlayerBuddyDataRecord->Level, 2);
    EXPECT_EQ(raised->PlayerCurrencyDataRecords->front().Amount, 0);
    const Holdings broke = player.Stored();
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyLevelUpResult>(one)->ReplyCode,
              ReplyCode::FailedNotEnoughGold);
    EXPECT_EQ(player.Stored(), broke);

    RequestPackets::PlayerBuddyLevelUpAvailable all;
    all.BuddyId = buddy.Id;
    // This request buys as many levels as the gold covers. From level 2 it reaches 4 and keeps the
    // spare 1, which holds as long as the next level costs more than 1.
    player.Set(CurrencyType::Gold, second + third + 1);
    const auto two = player.Send<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(all);
    ASSERT_EQ(two->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(two->PlayerBuddyDataRecord->Level, 4);
    EXPECT_EQ(player.Stored().Amount(CurrencyType::Gold), 1);

    // Now the cap must stop the levelling and not the gold, so the balance is set very high.
    const int cap = Tables().BuddyBreakThrough().GetByStep(1)->MaxLevel;
    player.Set(CurrencyType::Gold, 10'000'000);
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(all)->PlayerBuddyDataRecord->Level,
              cap);
    // At the cap both ways of levelling are refused with the same code, and the snapshot shows
    // that no gold is taken.
    const Holdings capped = player.Stored();
    EXPECT_EQ(capped.buddies.front().Level, cap);
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyLevelUpResult>(one)->ReplyCode, ReplyCode::FailedMaxLevel);
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(all)->ReplyCode,
              ReplyCode::FailedMaxLevel);
    EXPECT_EQ(player.Stored(), capped);

    // A buddy id that belongs to another account is answered as if it did not exist.
    TestAccount other(server, "other");
    EXPECT_EQ(other.Send<ReplyPackets::PlayerBuddyLevelUpResult>(one)->ReplyCode, ReplyCode::FailedNotExist);
}

TEST_F(BuddyRules, BreakthroughOpensTheNextStepAtTheCapForItsPrice) {
    const PlayerBuddyDataRecord buddy = Unlocked(player, RowUnlockedBy(BuddyUnlockType::Diamond));
    RequestPackets::PlayerBuddyBreakthrough step;
    step.BuddyId = buddy.Id;
    RequestPackets::PlayerBuddyLevelUpAvailable all;
    all.BuddyId = buddy.Id;
    // A new buddy is at level 1, below the cap of its step, so the breakthrough is refused for its
    // level before any price matters.
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyBreakthroughResult>(step)->ReplyCode,
              ReplyCode::FailedMinLevel);

    const int maxStep = Tables().BuddyBreakThrough().GetMaxStep();
    // Here at is the step the buddy is on, and the price sits on the row of the step being opened,
    // at + 1. With a maxStep of 3 the loop runs for 1 and 2.
    for (int at = 1; at < maxStep; ++at) {
        const BuddyBreakThroughData& next = *Tables().BuddyBreakThrough().GetByStep(at + 1);
        // Levelling to the cap has to come before the price is set. The price may itself be in
        // gold, and Set then replaces what levelling left over.
        player.Set(CurrencyType::Gold, 100'000'000);
        ASSERT_EQ(player.Send<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(all)->ReplyCode,
                  ReplyCode::Success);
        player.Set(next.CostCurrencyType, next.CostValue - 1);
        const Holdings short_ = player.Stored();
        // Too little gold has a reply code of its own; the other currencies share one.
        EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyBreakthroughResult>(step)->ReplyCode,
                  next.CostCurrencyType == CurrencyType::Gold ? ReplyCode::FailedNotEnoughGold
                                                              : ReplyCode::FailedNotEnoughCurrency)
            << "step " << at + 1;
        EXPECT_EQ(player.Stored(), short_);

        player.Set(next.CostCurrencyType, next.CostValue);
        const auto taken = player.Send<ReplyPackets::PlayerBuddyBreakthroughResult>(step);
        ASSERT_EQ(taken->ReplyCode, ReplyCode::Success) << "step " << at + 1;
        EXPECT_EQ(taken->PlayerBuddyDataRecord->BreakthroughStep, at + 1);
        EXPECT_EQ(player.Stored().Amount(next.CostCurrencyType), 0);
    }
    // The loop ends just after the last step is opened, so the buddy still has to be raised to
    // that step's cap.
    player.Set(CurrencyType::Gold, 100'000'000);
    player.Send<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(all);
    const Holdings top = player.Stored();
    EXPECT_EQ(top.buddies.front().BreakthroughStep, maxStep);
    EXPECT_EQ(top.buddies.front().Level, Tables().BuddyBreakThrough().GetByStep(maxStep)->MaxLevel);
    // Without a further step the refusal is for the maximum, even though the buddy stands at its
    // cap.
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyBreakthroughResult>(step)->ReplyCode,
              ReplyCode::FailedMaxLevel);
    EXPECT_EQ(player.Stored(), top);
}

TEST_F(BuddyRules, BuddiesArePlacedOnlyInOpenPlaces) {
    const PlayerBuddyDataRecord a = Unlocked(player, Tables().Buddy().All()[0]);
    const PlayerBuddyDataRecord b = Unlocked(player, Tables().Buddy().All()[1]);
    // Before any evolve step is taken even slot 0 is refused, with a different code from a slot
    // out of range.
    EXPECT_EQ(Place(player, a.Id, 0)->ReplyCode, ReplyCode::FailedNotUnlockContent);

    OpenPlaces(2);
    using Places = std::vector<std::int64_t>;
    // The list has one entry per open place, with 0 for an empty one.
    EXPECT_EQ(Place(player, a.Id, 1)->PlayerGearEquipDataRecord->EquipBuddyIds, (Places{0, a.Id}));
    // A placed buddy moves; a buddy in the place asked for leaves it.
    EXPECT_EQ(Place(player, a.Id, 0)->PlayerGearEquipDataRecord->EquipBuddyIds, (Places{a.Id, 0}));
    // The buddy that was in slot 0 is not moved to the free slot 1; it ends up in no place at all.
    EXPECT_EQ(Place(player, b.Id, 0)->PlayerGearEquipDataRecord->EquipBuddyIds, (Places{b.Id, 0}));

    // Swapping works with an empty place too: {b, 0} becomes {0, b}.
    RequestPackets::PlayerBuddySwap swap;
    swap.SwapIdx1 = 0;
    swap.SwapIdx2 = 1;
    const auto swapped = player.Send<ReplyPackets::PlayerBuddySwapResult>(swap);
    ASSERT_EQ(swapped->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(swapped->PlayerGearEquipDataRecord->EquipBuddyIds, (Places{0, b.Id}));
    EXPECT_EQ(player.Stored().equip.EquipBuddyIds, (Places{0, b.Id}));

    // With two open places only slots 0 and 1 are valid, so 2 and -1 are refused for placing, and
    // 2 for swapping. The unequip is refused because that buddy, though owned, lost its place
    // above.
    const Holdings before = player.Stored();
    TestAccount other(server, "other");
    EXPECT_EQ(Place(player, a.Id, 2)->ReplyCode, ReplyCode::FailedInvalid);
    EXPECT_EQ(Place(player, a.Id, -1)->ReplyCode, ReplyCode::FailedInvalid);
    EXPECT_EQ(Place(other, a.Id, 0)->ReplyCode, ReplyCode::FailedNotExist);
    swap.SwapIdx2 = 2;
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddySwapResult>(swap)->ReplyCode, ReplyCode::FailedInvalid);
    RequestPackets::PlayerBuddyUnequip unplace;
    unplace.BuddyId = a.Id;
    EXPECT_EQ(player.Send<ReplyPackets::PlayerBuddyUnequipResult>(unplace)->ReplyCode,
              ReplyCode::FailedInvalid);
    EXPECT_EQ(player.Stored(), before);

    unplace.BuddyId = b.Id;
    const auto unplaced = player.Send<ReplyPackets::PlayerBuddyUnequipResult>(unplace);
    ASSERT_EQ(unplaced->ReplyCode, ReplyCode::Success);
    // Taking a buddy out leaves a 0 in its slot; the list keeps its length of two.
    EXPECT_EQ(unplaced->PlayerGearEquipDataRecord->EquipBuddyIds, (Places{0, 0}));
    EXPECT_EQ(player.Stored().equip, *unplaced->PlayerGearEquipDataRecord);
}

TEST_F(BuddyRules, SkinIsWornAndTakenOff) {
    // No place is opened and the buddy is never placed, so wearing its skin depends only on owning
    // it.
    const PlayerBuddyDataRecord buddy = Unlocked(player, RowUnlockedBy(BuddyUnlockType::Diamond));
    RequestPackets::PlayerBuddySkinEquip wear;
    wear.BuddyId = buddy.Id;
    TestAccount other(server, "other");
    EXPECT_EQ(other.Send<ReplyPackets::PlayerBuddySkinEquipResult>(wear)->ReplyCode,
              ReplyCode::FailedNotExist);

    const auto worn = player.Send<ReplyPackets::PlayerBuddySkinEquipResult>(wear);
    ASSERT_EQ(worn->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(worn->PlayerGearEquipDataRecord->SkinBuddyId, buddy.Id);
    EXPECT_EQ(player.Stored().equip.SkinBuddyId, buddy.Id);
    // The refused request must have left the other account without a skin; 0 means none.
    EXPECT_EQ(other.Stored().equip.SkinBuddyId, 0);

    // The request names no buddy, since an account wears one skin at a time.
    const auto off =
        player.Send<ReplyPackets::PlayerBuddySkinUnequipResult>(RequestPackets::PlayerBuddySkinUnequip{});
    ASSERT_EQ(off->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(off->PlayerGearEquipDataRecord->SkinBuddyId, 0);
    EXPECT_EQ(player.Stored().equip.SkinBuddyId, 0);
}

}  // namespace
}  // namespace tqv::server::test
