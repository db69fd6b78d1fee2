/*
 * Feeds hand-built server replies about buddies and evolve steps to an account and checks what
 * each one leaves behind. Each test opens or shuts screens, delivers a reply, then compares the
 * stored records, the journal of screen calls and, for evolve steps, the number of requests
 * posted. Replies with the same payload share one parameterised test, and a small template wraps
 * each reply class so that a table row can hold it. The journal is mostly compared whole, so a
 * call that is extra, lacking or out of order fails the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenReplyFixture.h"
#include "packets/ReplyPackets/PlayerBuddyBreakthroughResult.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddySwapResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"
#include "packets/ReplyPackets/PlayerEvolveResult.h"
#include "packets/ReplyPackets/PlayerGearEquipRefreshResult.h"
#include "packets/RequestPackets/PlayerGearEquipRefresh.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

class BuddyEvolveReplyTest : public ScreenReplyFixture {
protected:
    void SetUp() override {
        // The base set-up runs before the account is filled. The tests then start from equip
        // places {201, 0} and 1000 gold, the values that the refused replies must leave as they
        // are.
        ScreenReplyFixture::SetUp();
        HoldAnEquippedAccount();
    }

public:
    // Looks the buddy up by its data id, not its record id, so Buddy(202, 2, 7, 2) is found with
    // 2. A buddy that is not held gives -1, which fails a level check instead of dereferencing
    // null.
    static int BuddyLevel(int dataId) {
        const PlayerBuddy* buddy = Player().Buddy()->GetByDataId(dataId);
        return buddy ? buddy->Level() : -1;
    }
};

struct UnlockCase {
    std::string name;
    // Tutorials marked as finished before the reply arrives; an empty list stands for an account
    // that has done none of them.
    std::vector<std::string> finishedTutorials;
    bool buddyEquipQueued;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const UnlockCase& c, std::ostream* out) {
    *out << c.name;
}

class BuddyUnlockReplyTest : public BuddyEvolveReplyTest, public ::testing::WithParamInterface<UnlockCase> {};

// After the Buddy tutorial, a new buddy leads on to the BuddyEquip tutorial, once.
TEST_P(BuddyUnlockReplyTest, StoresTheBuddyAnnouncesItAndQueuesTheEquipTutorialAfterTheBuddyOne) {
    // Gives each finished tutorial a flag id of its own, counted from 1: {"Buddy", "BuddyEquip"}
    // become flags 1 and 2.
    std::int64_t flagId = 1;
    for (const std::string& tutorial : GetParam().finishedTutorials)
        FinishTutorial(flagId++, tutorial);
    // Both screens must be open, because the expected journal holds a refresh of each one.
    Screens().buddyPopup.SetOpen(true);
    Screens().gearPage.SetOpen(true);
    auto reply = Make<ReplyPackets::PlayerBuddyUnlockResult>();
    // The arguments are the record id, the data id and the level. The checks below look up data id
    // 4 and expect record id 204, so mixing up the two ids would show.
    reply->PlayerBuddyDataRecord = Buddy(204, 4, 1);
    reply->PlayerCurrencyDataRecords = {{Currency(kGoldId, CurrencyType::Gold, 600)}};
    Deliver(reply);

    // An ASSERT, so that the test stops here instead of dereferencing a null buddy on the next
    // line.
    ASSERT_NE(Player().Buddy()->GetByDataId(4), nullptr);
    EXPECT_EQ(Player().Buddy()->GetByDataId(4)->Id(), 204);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 600);
    EXPECT_EQ(Calls(), (Journal{"BuddyGet.Open", "BuddyGet.Build(4)", "BuddyPopup.Refresh",
                                "GearPage.Refresh", "AccountInfo.Refresh"}));
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    // Stops the test when the queue state is wrong, so GetTuto is read only if a tutorial is
    // really queued.
    ASSERT_EQ(flags.HasTuto(), GetParam().buddyEquipQueued);
    if (GetParam().buddyEquipQueued) {
        EXPECT_EQ(flags.GetTuto(), TutorialType::BuddyEquip);
    }
}

// Only the middle row queues BuddyEquip: in the first the Buddy tutorial is still to come, and in
// the last BuddyEquip is already finished. The row name becomes part of the test name, so it must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tutorials, BuddyUnlockReplyTest,
                         ::testing::Values(UnlockCase{"BeforeTheBuddyTutorial", {}, false},
                                           UnlockCase{"AfterTheBuddyTutorial", {"Buddy"}, true},
                                           UnlockCase{"AfterBothTutorials", {"Buddy", "BuddyEquip"}, false}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

struct GrowthCase {
    std::string name;
    // A factory rather than a finished reply: the rows use different reply classes, and the test
    // supplies the same buddy and currencies to each of them.
    std::function<std::shared_ptr<ReplyPacket>(PlayerBuddyDataRecord, std::vector<PlayerCurrencyDataRecord>)>
        reply;
    Journal calls;
};

void PrintTo(const GrowthCase& c, std::ostream* out) {
    *out << c.name;
}

// Works for any reply class that has both of these record fields. The result is returned as the
// base type, which gives every instantiation the one signature that GrowthCase stores.
template <class Reply>
std::shared_ptr<ReplyPacket> GrowthReply(PlayerBuddyDataRecord buddy,
                                         std::vector<PlayerCurrencyDataRecord> paid) {
    auto reply = Make<Reply>();
    reply->PlayerBuddyDataRecord = buddy;
    reply->PlayerCurrencyDataRecords = paid;
    return reply;
}

class BuddyGrowthReplyTest : public BuddyEvolveReplyTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(BuddyGrowthReplyTest, StoresTheBuddyAndTheCurrencies) {
    Screens().buddyPopup.SetOpen(true);
    // Buddy 202 has data id 2, level 7 and breakthrough step 2. Level and step differ, so a swap
    // of the two would be caught by the checks below.
    Deliver(GetParam().reply(Buddy(202, 2, 7, 2), {Currency(kGoldId, CurrencyType::Gold, 150),
                                                   Currency(kDiamondId, CurrencyType::Diamond, 45)}));

    EXPECT_EQ(BuddyLevel(2), 7);
    EXPECT_EQ(Player().Buddy()->GetByDataId(2)->GetRecord().BreakthroughStep, 2);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 150);
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 45);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// The popup is open in all three rows, yet Breakthrough expects an empty journal: that reply
// stores the buddy and the currencies without any screen call.
INSTANTIATE_TEST_SUITE_P(
    Replies, BuddyGrowthReplyTest,
    ::testing::Values(GrowthCase{"LevelUp",
                                 &GrowthReply<ReplyPackets::PlayerBuddyLevelUpResult>,
                                 {"BuddyPopup.Refresh", "AccountInfo.Refresh"}},
                      GrowthCase{"LevelUpAvailable",
                                 &GrowthReply<ReplyPackets::PlayerBuddyLevelUpAvailableResult>,
                                 {"BuddyPopup.Refresh", "AccountInfo.Refresh"}},
                      GrowthCase{
                          "Breakthrough", &GrowthReply<ReplyPackets::PlayerBuddyBreakthroughResult>, {}}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return info.param.name; });

// The held places are {201, 0}; a buddy moved to another place is not newly equipped.
struct BuddyEquipCase {
    std::string name;
    // Buddy record ids in place order, with 0 for an empty place.
    std::vector<std::int64_t> places;
    // Sets the gear page and the lobby together; the buddy popup is open in every row whatever
    // this says.
    bool screensShown;
    Journal calls;
};

void PrintTo(const BuddyEquipCase& c, std::ostream* out) {
    *out << c.name;
}

class BuddyEquipReplyTest : public BuddyEvolveReplyTest,
                            public ::testing::WithParamInterface<BuddyEquipCase> {};

TEST_P(BuddyEquipReplyTest, AnimatesOnlyTheBuddiesThatSatInNoPlace) {
    const BuddyEquipCase& c = GetParam();
    Screens().buddyPopup.SetOpen(true);
    Screens().gearPage.SetOpen(c.screensShown);
    Screens().lobby.SetExisting(c.screensShown);
    auto reply = Make<ReplyPackets::PlayerBuddyEquipResult>();
    reply->PlayerGearEquipDataRecord = Equip(c.places);
    Deliver(reply);

    // The record must be stored in full even in the row where neither the gear page nor the lobby
    // is there to show it.
    EXPECT_EQ(EquippedBuddyIds(), c.places);
    EXPECT_EQ(Calls(), c.calls);
}

// Measured against the held {201, 0}: {201, 203} animates 203. {0, 201} animates nobody, but the
// animation call is still made with an empty list. {203, 201, 202} animates 203 and then 202, in
// the order of the reply. The last row repeats the places of the first with the screens gone,
// which leaves only the closing of the popup.
INSTANTIATE_TEST_SUITE_P(
    Places, BuddyEquipReplyTest,
    ::testing::Values(BuddyEquipCase{"OneNew",
                                     {201, 203},
                                     true,
                                     {"BuddyPopup.Close", "GearPage.Refresh",
                                      "GearPage.PlayAnimBuddySlot(203)", "Lobby.SetSkeletons"}},
                      BuddyEquipCase{"MovedToAnotherPlace",
                                     {0, 201},
                                     true,
                                     {"BuddyPopup.Close", "GearPage.Refresh", "GearPage.PlayAnimBuddySlot()",
                                      "Lobby.SetSkeletons"}},
                      BuddyEquipCase{"TwoNewInReplyOrder",
                                     {203, 201, 202},
                                     true,
                                     {"BuddyPopup.Close", "GearPage.Refresh",
                                      "GearPage.PlayAnimBuddySlot(203,202)", "Lobby.SetSkeletons"}},
                      BuddyEquipCase{"NoPageAndNoLobby", {201, 203}, false, {"BuddyPopup.Close"}}),
    [](const ::testing::TestParamInfo<BuddyEquipCase>& info) { return info.param.name; });

struct PlaceCase {
    std::string name;
    std::function<std::shared_ptr<ReplyPacket>(PlayerGearEquipDataRecord)> reply;
    Journal calls;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

// Counterpart of GrowthReply for replies whose payload is the whole equip record and no
// currencies.
template <class Reply>
std::shared_ptr<ReplyPacket> EquipReply(PlayerGearEquipDataRecord equip) {
    auto reply = Make<Reply>();
    reply->PlayerGearEquipDataRecord = equip;
    return reply;
}

class BuddyPlaceReplyTest : public BuddyEvolveReplyTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BuddyPlaceReplyTest, StoresTheEquipRecordAndRedrawsTheOpenScreens) {
    Screens().buddyPopup.SetOpen(true);
    Screens().gearPage.SetOpen(true);
    Screens().lobby.SetExisting(true);
    // The second argument is the skin buddy. Places and skin both differ from the start, so the
    // one record serves the replies that move buddies and those that change the skin.
    Deliver(GetParam().reply(Equip({0, 202}, 202)));

    EXPECT_EQ(EquippedBuddyIds(), (std::vector<std::int64_t>{0, 202}));
    EXPECT_EQ(Player().Gear()->SkinBuddyId(), 202);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// All screens are shown in each row, so the journals differ only by reply: Unequip also redraws
// the lobby skeletons, Swap does not, and the two skin replies set the unit skeleton on the gear
// page and leave the popup open.
INSTANTIATE_TEST_SUITE_P(Replies, BuddyPlaceReplyTest,
                         ::testing::Values(PlaceCase{"Unequip",
                                                     &EquipReply<ReplyPackets::PlayerBuddyUnequipResult>,
                                                     {"BuddyPopup.Close", "GearPage.Refresh",
                                                      "Lobby.SetSkeletons"}},
                                           PlaceCase{"Swap",
                                                     &EquipReply<ReplyPackets::PlayerBuddySwapResult>,
                                                     {"BuddyPopup.Close", "GearPage.Refresh"}},
                                           PlaceCase{"SkinEquip",
                                                     &EquipReply<ReplyPackets::PlayerBuddySkinEquipResult>,
                                                     {"GearPage.SetUnitSkeleton"}},
                                           PlaceCase{"SkinUnequip",
                                                     &EquipReply<ReplyPackets::PlayerBuddySkinUnequipResult>,
                                                     {"GearPage.SetUnitSkeleton"}}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST_F(BuddyEvolveReplyTest, ARefusedBuddyEquipChangesNothing) {
    Screens().buddyPopup.SetOpen(true);
    Screens().gearPage.SetOpen(true);
    auto reply = Make<ReplyPackets::PlayerBuddyEquipResult>(ReplyCode::Failed);
    // The refused reply still carries places that differ from the held ones. Finding {201, 0}
    // afterwards therefore shows that the payload was ignored, not that it happened to match.
    reply->PlayerGearEquipDataRecord = Equip({201, 203});
    Deliver(reply);

    EXPECT_EQ(EquippedBuddyIds(), (std::vector<std::int64_t>{201, 0}));
    EXPECT_TRUE(Calls().empty());
    // Compared letter by letter: the reply's class name comes first and the name of the code last.
    EXPECT_EQ(WarningText(), "PlayerBuddyEquipResult FALED REPLYCODE Failed");
}

class EvolveReplyTest : public BuddyEvolveReplyTest {
public:
    // Builds a successful reply for one step. The record's second value is 400 plus the data id,
    // so Evolve(2) carries 402 and cannot be confused with the data id that HoldsStep looks for.
    static std::shared_ptr<ReplyPackets::PlayerEvolveResult> Evolve(int evolveDataId) {
        auto reply = Make<ReplyPackets::PlayerEvolveResult>();
        reply->PlayerEvoloveDataRecord = PlayerEvoloveDataRecord{evolveDataId, 400 + evolveDataId, kPlayerId};
        reply->CurrencyDataRecords = {
            {Currency(kGoldId, CurrencyType::Gold, 900), Currency(kDiamondId, CurrencyType::Diamond, 30)}};
        return reply;
    }
    static bool HoldsStep(int evolveDataId) {
        for (const Entities::PlayerEvolve* step : Player().Evolve()->Values()) {
            if (step->DataId() == evolveDataId)
                return true;
        }
        return false;
    }
};

TEST_F(EvolveReplyTest, AStepThatOpensNoBuddyPlaceStoresTheStepAndSendsNothing) {
    // The open page accounts for EvolvePage.Refresh at the end of the journal; the next test
    // leaves it shut and expects the same calls without that entry.
    Screens().evolvePage.SetOpen(true);
    Deliver(Evolve(1));

    EXPECT_TRUE(HoldsStep(1));
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 900);
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 30);
    EXPECT_EQ(Calls(), (Journal{"Stats.RefreshStat", "AccountInfo.Refresh", "Buttons.RefreshRedDot",
                                "Lobby.RefreshRedDot", "EvolvePage.Refresh"}));
    EXPECT_EQ(PostQueued(), 0u);
}

// The step asks for the equip record once; its reply brings the new place and starts the Buddy
// tutorial.
TEST_F(EvolveReplyTest, AStepThatOpensABuddyPlaceAsksForTheEquipRecordWhoseReplyStartsTheBuddyTutorial) {
    Deliver(Evolve(2));

    EXPECT_TRUE(HoldsStep(2));
    EXPECT_EQ(Calls(), (Journal{"Stats.RefreshStat", "AccountInfo.Refresh", "Buttons.RefreshRedDot",
                                "Lobby.RefreshRedDot"}));
    // Both ASSERTs guard what follows, since the answer below is given to request 0.
    ASSERT_EQ(PostQueued(), 1u);
    ASSERT_TRUE(Posted<RequestPackets::PlayerGearEquipRefresh>(0));

    auto refreshed = Make<ReplyPackets::PlayerGearEquipRefreshResult>();
    // Three places against the two held before, so the size alone tells whether this record has
    // arrived.
    refreshed->PlayerGearEquipDataRecord = Equip({201, 0, 0});
    // The condition is false until the reply is applied, because the number of places goes from 2
    // to 3 only then.
    Answer(0, *refreshed, [] { return EquippedBuddyIds().size() == 3; });

    EXPECT_TRUE(Player().PlayerFlag()->HasTuto());
    EXPECT_EQ(Player().PlayerFlag()->GetTuto(), TutorialType::Buddy);
    EXPECT_EQ(Calls().back(), "Buttons.RefreshRedDot");
    // The count still includes the first request, so 1 means that the answer posted no second one.
    EXPECT_EQ(PostQueued(), 1u) << "nothing further is asked";
}

TEST_F(EvolveReplyTest, AStepMissingFromTheTableIsLoggedAndSendsNothing) {
    // Has to exist before the delivery, or the error would be written with nothing there to
    // capture it.
    platform::LogCapture log;
    Deliver(Evolve(99999));

    EXPECT_TRUE(log.ContainsError("EvolveData 99999 IS NOT IN THE TABLE"));
    EXPECT_TRUE(HoldsStep(99999)) << "the server's record is applied all the same";
    EXPECT_EQ(PostQueued(), 0u);
}

TEST_F(EvolveReplyTest, ARefusedStepChangesNothingAndSendsNothing) {
    Screens().evolvePage.SetOpen(true);
    auto reply = Evolve(2);
    // Step 2 is the one that posts a request when it succeeds, so an empty queue here shows that
    // the refusal stops that too. The reply also carries 900 gold, while the account must keep its
    // 1000.
    reply->ReplyCode = ReplyCode::FailedNotEnoughCurrency;
    Deliver(reply);

    EXPECT_FALSE(HoldsStep(2));
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 1000);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(PostQueued(), 0u);
}

}  // namespace
}  // namespace tqv::test
