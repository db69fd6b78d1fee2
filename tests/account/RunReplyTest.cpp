/*
 * Delivers replies to a prepared account and checks both what the account holds afterwards and the
 * exact list of screen calls. Because whole journals are compared, a missing, extra or reordered
 * call fails a test. The numbers in the expectations are relative to the fixture's starting
 * account, so changing that account changes them too. Groups of similar replies run as
 * parameterised suites whose cases carry their input and expected outcome, while replies with a
 * flow of their own have single tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenReplyFixture.h"
#include "base/LogCapture.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByDiamondResult.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameRevivalByStoneResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/NameChangeResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/PlayerEnergyRefreshResult.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace tqv::test {
namespace {

class RunReplyTest : public RunCheatFixture {};

struct EnergyCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters, digits and underscores.
    std::string name;
    // A factory rather than a finished reply, because the cases are created before any fixture is
    // set up; the reply itself is built inside the running test.
    std::function<std::shared_ptr<ReplyPacket>()> reply;
    // The remaining fields are the values expected after delivery. Both counters start at 1 and
    // the diamonds at 50, so a field equal to its start means that the reply must leave it alone.
    int adCount;
    int diaCount;
    std::int64_t diamonds;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const EnergyCase& energy, std::ostream* out) {
    *out << energy.name;
}

class EnergyReplyTest : public RunReplyTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyReplyTest, StoresTheEnergyAndItsCountersThenRefreshesTheAccountBar) {
    // Seeds both counters with a value other than zero, so a reply that wrongly reset the counter
    // it does not carry would be noticed.
    Player().Spec()->UpdateEnergyAdPurchaseCount(1);
    Player().Spec()->UpdateEnergyDiaPurchaseCount(1);
    Deliver(GetParam().reply());

    EXPECT_EQ(Player().Spec()->NowEnergy(), 17) << "the stored time is the server clock: nothing regained";
    EXPECT_EQ(Player().Spec()->LastEnergyUpdatedAt(), At(12, 0, 0));
    EXPECT_EQ(Player().Spec()->EnergyAdPurchaseCount(), GetParam().adCount);
    EXPECT_EQ(Player().Spec()->EnergyDiaPurchaseCount(), GetParam().diaCount);
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), GetParam().diamonds);
    EXPECT_EQ(Calls(), (Journal{"AccountInfo.Refresh"}));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, EnergyReplyTest,
    ::testing::Values(EnergyCase{"Advertisement",
                                 [] {
                                     auto reply = Make<ReplyPackets::EnergyPurchaseByAdvertisementResult>();
                                     reply->Energy = 17;
                                     reply->EnergyAdPurchaseCount = 2;
                                     reply->LastEnergyUpdatedAt = RunCheatFixture::Noon();
                                     return reply;
                                 },
                                 2, 1, 50},
                      EnergyCase{"Diamond",
                                 [] {
                                     auto reply = Make<ReplyPackets::EnergyPurchaseByDiamondResult>();
                                     reply->Energy = 17;
                                     reply->EnergyDiaPurchaseCount = 3;
                                     reply->LastEnergyUpdatedAt = RunCheatFixture::Noon();
                                     // Carries the balance left after the purchase, not the price:
                                     // the held 50 becomes 20.
                                     reply->PlayerCurrencyDataRecord =
                                         Currency(kDiamondId, CurrencyType::Diamond, 20);
                                     return reply;
                                 },
                                 1, 3, 20},
                      EnergyCase{"Refresh",
                                 [] {
                                     // This reply sets no counters, so both are expected to keep
                                     // their seeded 1.
                                     auto reply = Make<ReplyPackets::PlayerEnergyRefreshResult>();
                                     reply->Energy = 17;
                                     reply->LastEnergyUpdatedAt = RunCheatFixture::Noon();
                                     return reply;
                                 },
                                 1, 1, 50}),
    [](const ::testing::TestParamInfo<EnergyCase>& info) { return info.param.name; });

// The fixture's player is logged in without setting a name, so the expected one can only come from
// the reply.
TEST_F(RunReplyTest, ANameChangeKeepsTheNewName) {
    auto reply = Make<ReplyPackets::NameChangeResult>();
    reply->Name = "Sora";
    Deliver(reply);
    EXPECT_EQ(Player().Spec()->Name(), "Sora");
}

TEST_F(RunReplyTest, ARunStartSpendsTheEnergyClosesTheLobbyDropsFlagListenersAndLoadsTheBattleScene) {
    // Registers the scene with a builder that does nothing, which is enough for the load to
    // succeed by name.
    platform::SceneManager::Register("SingleModeScene", [](platform::Scene&) {});
    Screens().lobby.SetOpen(true);
    int listened = 0;
    // Stands for a listener left over from the lobby. The count runs from here to the end, so a
    // notification during the reply would fail the test as well.
    Player().PlayerFlag()->RegisterListener([&listened] { ++listened; });

    auto reply = Make<ReplyPackets::GameStartResult>();
    reply->Energy = 9;
    reply->LastEnergyUpdatedAt = At(12, 0, 0);
    Deliver(reply);
    Frame();

    EXPECT_EQ(Player().Spec()->NowEnergy(), 9);
    EXPECT_EQ(Calls(), (Journal{"AccountInfo.Refresh", "Lobby.Close"}));
    EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "SingleModeScene");
    // Changes a flag after the run has started: a listener that was still registered would raise
    // the count to 1.
    Player().PlayerFlag()->AddOrUpdate(
        PlayerFlagDataRecord{1, kPlayerId, PlayerFlagType::Tutorial, "InGame"});
    EXPECT_EQ(listened, 0) << "the lobby's flag listeners are gone";
}

// No scene is registered here, so the load fails. The energy is stored all the same, and the
// failure goes to the log without a warning popup.
TEST_F(RunReplyTest, ARunStartWithoutTheBattleSceneOnlyLogsTheFailedLoad) {
    base::LogCapture log;
    auto reply = Make<ReplyPackets::GameStartResult>();
    reply->Energy = 9;
    reply->LastEnergyUpdatedAt = Noon();
    Deliver(reply);
    Frame();

    EXPECT_EQ(Player().Spec()->NowEnergy(), 9);
    EXPECT_TRUE(log.Contains("Load Scene Failed"));
    EXPECT_EQ(WarningText(), "");
}

struct RunEndCase {
    std::string name;
    // Clear records the account has before the run, whereas played is the one the reply brings.
    // The selection starts at chapter 2 in each case, so a selectedAfter of 2 means it was not
    // moved.
    std::vector<PlayerClearFieldDataRecord> held;
    PlayerClearFieldDataRecord played;
    int selectedAfter;
};

void PrintTo(const RunEndCase& run, std::ostream* out) {
    *out << run.name;
}

class RunEndTest : public RunReplyTest, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(RunEndTest, FillsTheResultScreenAppliesTheRunAndOffersTheNewlyOpenedChapter) {
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 2);
    for (const PlayerClearFieldDataRecord& field : GetParam().held)
        Player().ClearField()->AddOrUpdate(field);
    auto reply = Make<ReplyPackets::GameEndResult>();
    reply->Exp = 1250;
    reply->Level = 5;
    reply->PlayerClearFieldDataRecord = GetParam().played;
    // In this reply the amount is what the run earned, so it is added: 1000 held plus 300 gives
    // 1300. The diamond purchase reply differs, as its record replaces the balance.
    reply->PlayerCurrencyDataRecords = {{Currency(0, CurrencyType::Gold, 300)}};
    // Both drops must be listed on the result screen, but their counts must not reach the balance:
    // counting them would give 1312 instead of 1300.
    reply->ValuableDropResultDataRecords = {{GoldDrop(kGoldId, 5), GoldDrop(72, 7)}};
    // The field needs a record before an id can be set through it.
    reply->PlayerDailyShopDataRecord = PlayerDailyShopDataRecord{};
    reply->PlayerDailyShopDataRecord->Id = 44;
    Deliver(reply);

    // The screen gets the gain, 1250 - 1000 = 250, which needs the old exp and so must be worked
    // out before the account takes the new value. The best time is 2.5 minutes * 60 = 150 seconds.
    EXPECT_EQ(Calls(), (Journal{"Result.SetExp(250)", "Result.SetReward(1001,72)", "Result.SetBestTime(150)",
                                "Result.Close", "PlayManager.SetGameReward"}));
    EXPECT_EQ(Player().Spec()->Exp(), 1250);
    // The reply's level 5 is above the account's 4.
    EXPECT_TRUE(Player().Spec()->IsLevelUp());
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 1300) << "the run's gold is added and its gold drop not again";
    ASSERT_NE(Player().DailyShop()->Value(), nullptr);
    EXPECT_EQ(Player().DailyShop()->Value()->Id(), 44);
    EXPECT_EQ(SelectedChapter(), GetParam().selectedAfter);
}

// Clearing chapter 3 after 1 and 2 opens chapter 4, so the selection moves from 2 to 4. Clearing
// chapter 1 when 2 to 4 are already cleared opens nothing new, and the selection stays at 2. In
// the last case chapter 3 was played but not cleared, so chapter 4 stays shut and the selection
// does not move.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunEndTest,
    ::testing::Values(RunEndCase{"ClearingChapterThreeOffersFour",
                                 {RunCheatFixture::Field(1, true), RunCheatFixture::Field(2, true)},
                                 RunCheatFixture::Field(3, true, 2.5f),
                                 4},
                      RunEndCase{"ClearingChapterOneLeavesTheLaterSelection",
                                 {RunCheatFixture::Field(2, true), RunCheatFixture::Field(3, true),
                                  RunCheatFixture::Field(4, true)},
                                 RunCheatFixture::Field(1, true, 2.5f),
                                 2},
                      RunEndCase{"ARunNotClearedNeverMovesIt",
                                 {RunCheatFixture::Field(1, true), RunCheatFixture::Field(2, true)},
                                 RunCheatFixture::Field(3, false, 2.5f),
                                 2}),
    [](const ::testing::TestParamInfo<RunEndCase>& info) { return info.param.name; });

TEST_F(RunReplyTest, ARunEndWhoseChapterRowIsUnknownStillShowsTheResultWithoutABestTime) {
    // Must exist before the reply is delivered in order to catch its messages.
    base::LogCapture log;
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 2);
    auto reply = Make<ReplyPackets::GameEndResult>();
    // Below the 1000 held, so the screen is given 900 - 1000 = -100: the difference is passed on
    // without being raised to zero.
    reply->Exp = 900;
    reply->Level = 4;
    PlayerClearFieldDataRecord unknown = Field(3, true, 4);
    // Chapter 3 has row id 103, so a look-up of row 3 finds nothing. The 4 minutes in the record
    // then reach no screen, and although the run counts as cleared, the selection stays at 2.
    unknown.DataId = 3;  // a chapter number, not a row id
    reply->PlayerClearFieldDataRecord = unknown;
    Deliver(reply);

    EXPECT_EQ(Calls(), (Journal{"Result.SetExp(-100)", "Result.SetReward()", "Result.Close",
                                "PlayManager.SetGameReward"}));
    EXPECT_TRUE(log.ContainsError("GameEndResult: NO CHAPTER ROW 3"));
    EXPECT_EQ(SelectedChapter(), 2);
    EXPECT_FALSE(Player().Spec()->IsLevelUp());
}

// The starting account has no stone record, so this also covers a reply that brings a currency for
// the first time.
TEST_F(RunReplyTest, AStoneRevivalKeepsTheStonesLeftClosesTheOfferAndRevivesByStone) {
    Screens().revival.SetOpen(true);
    auto reply = Make<ReplyPackets::GameRevivalByStoneResult>();
    reply->PlayerCurrencyDataRecord = Currency(1009, CurrencyType::RevivalStone, 2);
    Deliver(reply);

    EXPECT_EQ(AmountOf(CurrencyType::RevivalStone), 2);
    EXPECT_EQ(Calls(), (Journal{"Revival.Close", "PlayManager.PlayerRevive(stone)"}));
}

TEST_F(RunReplyTest, AFailedRunReplyChangesNothingAndNamesItsClassInThePopup) {
    // Only the code is set and the records stay at their defaults, so a handler that applied them
    // despite the failure would overwrite account values.
    const std::vector<std::shared_ptr<ReplyPacket>> replies = {
        Make<ReplyPackets::NameChangeResult>(ReplyCode::Failed),
        Make<ReplyPackets::EnergyPurchaseByAdvertisementResult>(ReplyCode::Failed),
        Make<ReplyPackets::EnergyPurchaseByDiamondResult>(ReplyCode::Failed),
        Make<ReplyPackets::PlayerEnergyRefreshResult>(ReplyCode::Failed),
        Make<ReplyPackets::GameStartResult>(ReplyCode::Failed),
        Make<ReplyPackets::GameEndResult>(ReplyCode::Failed),
        Make<ReplyPackets::GameRevivalByStoneResult>(ReplyCode::Failed),
    };
    // A copy, not a pointer: comparing through the live object after the loop would only compare
    // it with itself.
    const PlayerSpec before = *Player().Spec()->Value();
    for (const std::shared_ptr<ReplyPacket>& reply : replies) {
        Deliver(reply);
        // Checked inside the loop because each reply puts its own class name in the one popup,
        // replacing the text before it.
        EXPECT_EQ(WarningText(), std::string(reply->ClassName()) + " FALED REPLYCODE Failed");
    }
    EXPECT_EQ(*Player().Spec()->Value(), before);
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 50);
    EXPECT_EQ(Calls(), Journal{});
}

// Reads the player's name at the moment the stats are initialised. If that happened before the
// account was filled, or not at all, the string would not be Rin.
TEST_F(RunReplyTest, TheLoginInitialisesTheStatsOnceTheAccountIsFilled) {
    std::string nameAtInitialize;
    struct StatProbe : IStatManager {
        std::function<void()> onInitialize;
        void Initialize() override { onInitialize(); }
        void RefreshStat() override {}
    } probe;
    // Set before the probe is bound, since calling an empty std::function throws.
    probe.onInitialize = [&nameAtInitialize] { nameAtInitialize = Player().Spec()->Name(); };
    ScreenLinks::Bind<IStatManager>({.get = [&probe] { return static_cast<IStatManager*>(&probe); }});

    auto login = Make<ReplyPackets::LoginResult>();
    PlayerSpec spec;
    spec.AgreedTerms = true;
    spec.Name = "Rin";
    login->PlayerSpec = spec;
    Deliver(login);

    EXPECT_EQ(nameAtInitialize, "Rin");
}

struct LoginDaysCase {
    std::string name;
    // Compared with the 6 login days of the starting account: 7 is a new day and 6 is the same
    // one.
    int days;
    bool attendanceOpen;
    Journal calls;
};

void PrintTo(const LoginDaysCase& days, std::ostream* out) {
    *out << days.name;
}

class PingLoginDaysTest : public RunReplyTest, public ::testing::WithParamInterface<LoginDaysCase> {};

// The counters are checked in every case, so they must be stored even by a ping that brings no new
// day.
TEST_P(PingLoginDaysTest, NewLoginDaysRefreshTheAccountBarAndTheOpenAttendancePopup) {
    Screens().attendance.SetOpen(GetParam().attendanceOpen);
    auto ping = Make<ReplyPackets::PingResult>();
    PingPlayerSpec spec;
    spec.LoginDays = GetParam().days;
    spec.EnergyAdPurchaseCount = 2;
    spec.EnergyDiaPurchaseCount = 3;
    spec.LastPingAt = At(12, 0, 0);
    ping->PingPlayerSpec = spec;
    Deliver(ping);

    EXPECT_EQ(Player().Spec()->LoginDays(), GetParam().days);
    EXPECT_EQ(Player().Spec()->EnergyAdPurchaseCount(), 2);
    EXPECT_EQ(Player().Spec()->EnergyDiaPurchaseCount(), 3);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// Only a changed day count reaches the screens: 6 to 7 refreshes the open attendance popup first
// and then the account bar, or the bar alone when the popup is closed. With the count still at 6,
// even an open popup gets no call.
INSTANTIATE_TEST_SUITE_P(
    Days, PingLoginDaysTest,
    ::testing::Values(
        LoginDaysCase{"NewDayAttendanceOpen", 7, true, {"Attendance.Refresh", "AccountInfo.Refresh"}},
        LoginDaysCase{"NewDayAttendanceClosed", 7, false, {"AccountInfo.Refresh"}},
        LoginDaysCase{"SameDay", 6, true, {}}),
    [](const ::testing::TestParamInfo<LoginDaysCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tqv::test
