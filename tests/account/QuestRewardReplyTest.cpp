/*
 * Delivers the replies that grant quest, attendance, mail, chapter and account level rewards, and
 * checks both the account and the exact order of screen calls. One builder per kind of reply fills
 * in sample records, and Cases() pairs each with its expected calls, for screens open and closed,
 * and with a check that the account took the reply in. Two tests walk that list, once with success
 * and once with a refusal, and the rest look closer at the points shown, the buddy popup and the
 * opening of the newbie week. Calls() is one shared journal, so it is cleared right before a
 * delivery whose calls are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenReplyFixture.h"
#include "packets/ReplyPackets/PeriodPointQuestModuleRewardResult.h"
#include "packets/ReplyPackets/PeriodPointQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardFreeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardNormalResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardPremiumResult.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/ReplyPackets/PlayerAttendancePointRewardResult.h"
#include "packets/ReplyPackets/PlayerAttendanceRewardResult.h"
#include "packets/ReplyPackets/PlayerChapterFirstRewardResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerMailReadResult.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/ReplyPackets/PlayerMailRewardResult.h"
#include "packets/ReplyPackets/PlayerPeriodPointQuestOpenResult.h"
#include "packets/ReplyPackets/PlayerPeriodProductDailyRewardResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"

namespace tqv::test {
namespace {

using QuestRewardReplyTest = ScreenReplyFixture;

// Rows of the shipped tables: daily quests 1 and 2 grant 10 and 20 points, weekly quests 1 and 2
// 20 each, every module of the newbie week 5; buddy 1 exists.
constexpr int kNewbieWeekDataId = 1;
// The Id of the quest record, which modules refer to, as opposed to kNewbieWeekDataId, the row in
// the table.
constexpr std::int64_t kNewbieWeekId = 70;
constexpr int kBuddyDataId = 1;
constexpr std::int64_t kGoldReward = 300;

std::vector<RewardDataRecord> GoldRewards() {
    return {CurrencyReward(CurrencyType::Gold, kGoldReward)};
}

// Leaves Value unset; the tests find these flags by record id alone.
PlayerRewardFlagDataRecord RewardFlag(std::int64_t id, RewardFlagType type) {
    PlayerRewardFlagDataRecord record;
    record.Id = id;
    record.DataId = 3;
    record.IsReward = true;
    record.RewardFlagType = type;
    return record;
}

// point is the quest's own running total. It is not the number the reward popup shows.
PlayerPeriodPointQuestDataRecord NewbieWeek(std::int32_t point = 0) {
    PlayerPeriodPointQuestDataRecord record;
    record.Id = kNewbieWeekId;
    record.DataId = kNewbieWeekDataId;
    record.Point = point;
    return record;
}

// Belongs to the week made by NewbieWeek unless another quest id is passed, which gives a module
// that does not match its reply.
PlayerPeriodPointQuestModuleDataRecord Module(std::int64_t id, int dataId, bool isReward,
                                              std::int64_t questId = kNewbieWeekId) {
    PlayerPeriodPointQuestModuleDataRecord record;
    record.Id = id;
    record.DataId = dataId;
    record.IsReward = isReward;
    record.PlayerPeriodQuestId = questId;
    record.Value = 1;
    return record;
}

// The mail always counts as read, so only its claim differs between tests.
PlayerMailDataRecord Mail(std::int64_t id, bool isReward) {
    PlayerMailDataRecord record;
    record.Id = id;
    record.Read = true;
    record.IsReward = isReward;
    return record;
}

// Returns the concrete reply type, so a builder can fill in further fields before the pointer is
// converted to ReplyPacket.
template <class Reply>
std::shared_ptr<Reply> WithGold(ReplyCode code) {
    auto reply = Make<Reply>(code);
    reply->RewardDataRecords = GoldRewards();
    return reply;
}

// Each record starts with its row and its own id, followed by the claim. Quest 2 is sent along
// unclaimed and its points still count, so the popup shows 10 + 20 = 30.
std::shared_ptr<ReplyPacket> DailyQuestComplete(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerDailyQuestCompleteResult>(code);
    reply->PlayerDailyQuestDataRecords = {{{1, 11, true, 0, {}, 1}, {2, 12, false, 0, {}, 1}}};
    return reply;
}

// As with the daily quests, both records count, claimed or not: 20 + 20 = 40 points.
std::shared_ptr<ReplyPacket> WeeklyQuestComplete(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerWeeklyQuestCompleteResult>(code);
    reply->PlayerWeeklyQuestDataRecords = {{{1, 21, true, 0, {}, 5}, {2, 22, false, 0, {}, 3}}};
    return reply;
}

// The daily and the weekly reply get the same flag, type included. The checks look for record id
// 31 and do not read the type.
template <class Reply>
std::shared_ptr<ReplyPacket> QuestPointReward(ReplyCode code) {
    auto reply = WithGold<Reply>(code);
    reply->PlayerRewardFlagDataRecord = RewardFlag(31, RewardFlagType::DailyQuestPoint);
    return reply;
}

std::shared_ptr<ReplyPacket> AchievementComplete(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PlayerAchievementCompleteResult>(code);
    reply->PlayerAchievementDataRecords = {{{1, 41, true, 0, 5}}};
    return reply;
}

// The week arrives with 40 points while the popup is expected to show 0, which keeps the total of
// the quest apart from the points of a reward.
std::shared_ptr<ReplyPacket> PeriodQuestPointReward(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PeriodPointQuestPointRewardResult>(code);
    reply->PlayerPeriodPointQuestDataRecord = NewbieWeek(40);
    return reply;
}

// The popup takes its 5 points from the table row of the module marked claimed.
std::shared_ptr<ReplyPacket> PeriodQuestModuleReward(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PeriodPointQuestModuleRewardResult>(code);
    reply->PlayerPeriodPointQuestDataRecord = NewbieWeek(5);
    reply->PlayerPeriodPointQuestModuleDataRecords = {{Module(81, 2, true)}};
    return reply;
}

// Carries no rewards, so no reward popup is expected, only new red dots in the lobby.
std::shared_ptr<ReplyPacket> PeriodQuestOpen(ReplyCode code) {
    auto reply = Make<ReplyPackets::PlayerPeriodPointQuestOpenResult>(code);
    reply->PlayerPeriodPointQuestDataRecord = NewbieWeek();
    reply->PlayerPeriodPointQuestModuleDataRecords = {{Module(81, 1, false), Module(82, 2, false)}};
    return reply;
}

template <class Reply>
std::shared_ptr<ReplyPacket> AttendanceReward(ReplyCode code) {
    auto reply = WithGold<Reply>(code);
    reply->PlayerRewardFlagDataRecord = RewardFlag(51, RewardFlagType::Attendance);
    return reply;
}

// Mail 61 is unclaimed and mail 62 claimed. The checks look for 62, which no other builder sends.
template <class Reply>
std::shared_ptr<ReplyPacket> Mailbox(ReplyCode code) {
    auto reply = Make<Reply>(code);
    reply->PlayerMailDataRecords = {{Mail(61, false), Mail(62, true)}};
    return reply;
}

// Sends mail 61 again, now as claimed, in a single record instead of a list.
std::shared_ptr<ReplyPacket> MailReward(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PlayerMailRewardResult>(code);
    reply->PlayerMailDataRecord = Mail(61, true);
    return reply;
}

// FirstRewardDataIds lists the chapter goals already claimed; here it is goal 1.
std::shared_ptr<ReplyPacket> ChapterFirstReward(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PlayerChapterFirstRewardResult>(code);
    PlayerClearFieldDataRecord field;
    field.Id = 91;
    field.DataId = 1;
    field.IsClear = true;
    field.FirstRewardDataIds = {1};
    reply->PlayerClearFieldDataRecord = field;
    return reply;
}

std::shared_ptr<ReplyPacket> AccountLevelRewardFree(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PlayerAccountLevelRewardFreeResult>(code);
    reply->PlayerRewardFlagDataRecord = RewardFlag(71, RewardFlagType::AccountLevelProductRewardFree);
    return reply;
}

// The product record is found again by its row, 1. The normal and the premium reply carry the same
// record.
template <class Reply>
std::shared_ptr<ReplyPacket> AccountLevelProductReward(ReplyCode code) {
    auto reply = WithGold<Reply>(code);
    reply->PlayerAccountLevelProductDataRecord = PlayerAccountLevelProductDataRecord{1, 72, 0, {1, 2}};
    return reply;
}

std::shared_ptr<ReplyPacket> PeriodProductDailyReward(ReplyCode code) {
    auto reply = WithGold<ReplyPackets::PlayerPeriodProductDailyRewardResult>(code);
    PlayerPeriodProductDataRecord product;
    product.Id = 73;
    product.PeriodProductDataId = 1;
    product.LastRewardAt = *DateTime::FromUtc(std::chrono::year(2030) / 1 / 2);
    reply->PlayerPeriodProductDataRecord = product;
    return reply;
}

// Compares for equality, so the gold has to start at 0. A reward applied twice would make 600 and
// fail, and so would an account that holds no gold record.
bool HoldsGoldReward() {
    const PlayerCurrency* gold = MyPlayer::Instance().Currency()->GetByCurrencyType(CurrencyType::Gold);
    return gold && gold->Amount() == kGoldReward;
}

// When the popup is open, its own refreshes come before the reward popup opens.
const Journal kQuestPopupRefresh = {"Quest.Refresh", "Quest.RefreshRedDot"};
const Journal kNewbiePopupRefresh = {"Newbie.Refresh", "Newbie.RefreshRedDot"};

// Takes first by value and appends to that copy, so the shared constants stay as they are. Nested
// calls read from left to right in the order of time.
Journal Then(Journal first, const Journal& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// point is the number of quest points the popup is built with; replies that bring none build it
// with 0.
Journal RewardPopup(int point) {
    return {"RewardPopup.Open", "RewardPopup.Build(" + std::to_string(point) + ")"};
}

// The same two calls in opposite order. Journals are compared as whole sequences, so each reply
// has to be paired with the order it really uses.
const Journal kButtonsLobby = {"Buttons.RefreshRedDot", "Lobby.RefreshRedDot"};
const Journal kLobbyButtons = {"Lobby.RefreshRedDot", "Buttons.RefreshRedDot"};

// applied is used both ways: it has to be true after a success and false after a refusal, so it
// must test something that only the reply brings.
struct Case {
    MakeReply make;
    Journal shown;   // every screen open
    Journal hidden;  // no screen open
    std::function<bool()> applied;
};

MyPlayer& Account() {
    return MyPlayer::Instance();
}

std::vector<Case> Cases() {
    // The tail most replies share: the reward popup without points, then the buttons, then the
    // lobby.
    const Journal rewardThenDots = Then(RewardPopup(0), kButtonsLobby);
    // Closing the screens drops the refreshes of the popup or page concerned, while the reward
    // popup and the dots remain. Two cases differ: opening the week makes no call at all when
    // closed, and the chapter reward makes the same calls either way.
    return {
        {&DailyQuestComplete, Then(kQuestPopupRefresh, Then(RewardPopup(30), kLobbyButtons)),
         Then(RewardPopup(30), kLobbyButtons),
         [] { return Account().DailyQuest()->GetByDataId(2) != nullptr; }},
        {&WeeklyQuestComplete, Then(kQuestPopupRefresh, Then(RewardPopup(40), {"Lobby.RefreshRedDot"})),
         Then(RewardPopup(40), {"Lobby.RefreshRedDot"}),
         [] { return Account().WeeklyQuest()->GetByDataId(2) != nullptr; }},
        {&QuestPointReward<ReplyPackets::PlayerDailyQuestPointRewardResult>,
         Then(kQuestPopupRefresh, rewardThenDots), rewardThenDots,
         [] { return Account().RewardFlag()->GetById(31) && HoldsGoldReward(); }},
        {&QuestPointReward<ReplyPackets::PlayerWeeklyQuestPointRewardResult>,
         Then(kQuestPopupRefresh, Then(RewardPopup(0), kLobbyButtons)), Then(RewardPopup(0), kLobbyButtons),
         [] { return Account().RewardFlag()->GetById(31) && HoldsGoldReward(); }},
        {&AchievementComplete, Then(kQuestPopupRefresh, rewardThenDots), rewardThenDots,
         [] { return Account().Achievement()->GetById(41) && HoldsGoldReward(); }},
        {&PeriodQuestPointReward, Then(kNewbiePopupRefresh, rewardThenDots), rewardThenDots,
         [] {
             // Checks the points as well as the presence of the week, so the record of the reply
             // must really have reached the account.
             const PlayerPeriodPointQuest* week =
                 Account().PeriodPointQuest()->GetByDataId(kNewbieWeekDataId);
             return week && week->Point() == 40 && HoldsGoldReward();
         }},
        {&PeriodQuestModuleReward, Then(kNewbiePopupRefresh, Then(RewardPopup(5), kButtonsLobby)),
         Then(RewardPopup(5), kButtonsLobby),
         [] { return Account().PeriodPointQuest()->GetByDataId(kNewbieWeekDataId) && HoldsGoldReward(); }},
        {&PeriodQuestOpen,
         {"Lobby.RefreshRedDot"},
         {},
         [] { return Account().PeriodPointQuest()->GetByDataId(kNewbieWeekDataId) != nullptr; }},
        {&AttendanceReward<ReplyPackets::PlayerAttendanceRewardResult>,
         Then({"Attendance.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().RewardFlag()->GetById(51) && HoldsGoldReward(); }},
        {&AttendanceReward<ReplyPackets::PlayerAttendancePointRewardResult>,
         Then({"Attendance.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().RewardFlag()->GetById(51) && HoldsGoldReward(); }},
        {&Mailbox<ReplyPackets::PlayerMailReadResult>,
         {"Lobby.RefreshRedDot"},
         {"Lobby.RefreshRedDot"},
         [] { return Account().Mail()->GetMailById(62) != nullptr; }},
        {&Mailbox<ReplyPackets::PlayerMailRefreshResult>,
         {"MailDetail.Refresh", "Mail.Refresh", "Lobby.RefreshRedDot"},
         {"Lobby.RefreshRedDot"},
         [] { return Account().Mail()->GetMailById(62) != nullptr; }},
        {&MailReward, Then({"MailDetail.Close", "Mail.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().Mail()->GetMailById(61) && HoldsGoldReward(); }},
        {&ChapterFirstReward, Then({"Lobby.RefreshRedDot"}, Then(RewardPopup(0), {"ChapterReward.Refresh"})),
         Then({"Lobby.RefreshRedDot"}, Then(RewardPopup(0), {"ChapterReward.Refresh"})),
         [] { return !Account().ClearField()->Values().empty() && HoldsGoldReward(); }},
        {&AccountLevelRewardFree, Then({"AccountLevelProduct.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().RewardFlag()->GetById(71) && HoldsGoldReward(); }},
        {&AccountLevelProductReward<ReplyPackets::PlayerAccountLevelRewardNormalResult>,
         Then({"AccountLevelProduct.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().AccountLevelProduct()->GetByDataId(1) && HoldsGoldReward(); }},
        {&AccountLevelProductReward<ReplyPackets::PlayerAccountLevelRewardPremiumResult>,
         Then({"AccountLevelProduct.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().AccountLevelProduct()->GetByDataId(1) && HoldsGoldReward(); }},
        {&PeriodProductDailyReward, Then({"PeriodProduct.Refresh"}, rewardThenDots), rewardThenDots,
         [] { return Account().PeriodProduct()->GetByDataId(1) && HoldsGoldReward(); }},
    };
}

// Runs every case twice, first with all screens open and then with all closed, on one account that
// keeps its records from case to case.
TEST_F(QuestRewardReplyTest, EachReplyAppliesItselfAndDrivesItsScreensInOrderSkippingTheClosedOnes) {
    for (const Case& c : Cases()) {
        for (const bool open : {true, false}) {
            auto reply = c.make(ReplyCode::Success);
            const std::string name(reply->ClassName());
            // Sets the gold back to 0 before each delivery. Otherwise the second one would end at
            // 600 and the check for exactly 300 would fail.
            Hold(CurrencyType::Gold, 0);
            Screens().SetAllOpen(open);
            // Cleared after the set-up steps, so the journal holds nothing but the calls of this
            // delivery.
            Calls().clear();
            Deliver(reply);
            EXPECT_EQ(Calls(), open ? c.shown : c.hidden)
                << name << (open ? " with screens open" : " closed");
            EXPECT_TRUE(c.applied()) << name;
        }
    }
}

// The weekly completion alone refreshes the lobby's dots on a refusal.
TEST_F(QuestRewardReplyTest, ARefusedReplyChangesNothingAndCallsNoScreen) {
    // Set once for all cases: no refused reply may touch the gold, and the final check covers all
    // of them together.
    Hold(CurrencyType::Gold, 0);
    Screens().SetAllOpen(true);
    for (const Case& c : Cases()) {
        // The refused reply still carries the same records and gold as the successful one, so the
        // reply code alone has to keep them out of the account.
        auto reply = c.make(ReplyCode::FailedServerError);
        const std::string name(reply->ClassName());
        Calls().clear();
        Deliver(reply);
        EXPECT_FALSE(c.applied()) << name;
        EXPECT_EQ(Calls(),
                  name == "PlayerWeeklyQuestCompleteResult" ? Journal{"Lobby.RefreshRedDot"} : Journal{})
            << name;
    }
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 0);
}

// The points shown are summed over all quests in the reply, whether claimed or not, by looking up
// each one's table row.
TEST_F(QuestRewardReplyTest, ACompletionShowsThePointsOfEveryQuestItCarries) {
    struct Completion {
        const char* what;
        std::vector<PlayerDailyQuestDataRecord> quests;
        int point;
    };
    // Quest 1 alone gives 10 and quest 2 adds 20 although it is unclaimed. Row 9999 does not exist
    // and adds nothing, so that sum stays at 10, and an empty list still opens the popup with 0.
    const Completion completions[] = {
        {"the claimed quest alone", {{1, 11, true, 0, {}, 1}}, 10},
        {"another quest sent along", {{1, 11, true, 0, {}, 1}, {2, 12, false, 0, {}, 1}}, 30},
        {"a quest without a table row", {{1, 11, true, 0, {}, 1}, {9999, 13, true, 0, {}, 1}}, 10},
        {"no quest at all", {}, 0},
    };
    for (const Completion& c : completions) {
        auto reply = Make<ReplyPackets::PlayerDailyQuestCompleteResult>();
        reply->PlayerDailyQuestDataRecords = c.quests;
        Calls().clear();
        Deliver(reply);
        // The screens are not opened here, so the quest popup's refreshes are absent and the list
        // starts with the reward popup.
        EXPECT_EQ(Calls(), Then(RewardPopup(c.point), kLobbyButtons)) << c.what;
        // A completion brings points but no reward records, so the popup has to get an empty list.
        EXPECT_TRUE(Screens().rewardPopup.rewards.empty()) << c.what;
    }
}

// The buddy popup replaces the reward popup only when the reply holds one reward and that reward
// is a buddy. A second reward of another kind is enough to bring back the usual popup.
TEST_F(QuestRewardReplyTest, APeriodPointRewardOfExactlyOneBuddyShowsTheBuddyPopupInstead) {
    struct Claim {
        const char* what;
        std::vector<RewardDataRecord> rewards;
        Journal shown;
    };
    // The buddy popup is also followed by a refresh of the account info, which the usual popup
    // does not bring; the red dots come last in both.
    const Claim claims[] = {
        {"one buddy",
         {Reward(DataType::Buddy, kBuddyDataId, 1, 501)},
         {"BuddyGet.Open", "BuddyGet.Build(1)", "AccountInfo.Refresh", "Buttons.RefreshRedDot",
          "Lobby.RefreshRedDot"}},
        {"a buddy among two rewards",
         {Reward(DataType::Buddy, kBuddyDataId, 1, 501), CurrencyReward(CurrencyType::Gold, 10)},
         Then(RewardPopup(0), kButtonsLobby)},
        {"one gold reward", {CurrencyReward(CurrencyType::Gold, 10)}, Then(RewardPopup(0), kButtonsLobby)},
    };
    for (const Claim& c : claims) {
        Hold(CurrencyType::Gold, 0);
        auto reply = Make<ReplyPackets::PeriodPointQuestPointRewardResult>();
        reply->PlayerPeriodPointQuestDataRecord = NewbieWeek(40);
        reply->RewardDataRecords = c.rewards;
        Calls().clear();
        Deliver(reply);
        EXPECT_EQ(Calls(), c.shown) << c.what;
        // The account is kept through the loop, so the claim of gold alone passes this check
        // thanks to the buddy granted before it. The order of the claims matters.
        EXPECT_NE(Account().Buddy()->GetByDataId(kBuddyDataId), nullptr) << c.what;
    }
}

// The popup's points come from the module that the reply itself marks claimed and that belongs to
// the quest in the same reply.
TEST_F(QuestRewardReplyTest, AModuleRewardShowsThePointsOfTheModuleItsReplyMarksClaimed) {
    struct Claim {
        const char* what;
        // Optional, because a reply without module records is a case of its own, apart from a list
        // that marks nothing as claimed.
        std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>> modules;
        int point;
    };
    // In the first claim only module 82 is claimed, so the popup shows 5 and not 10. In the second
    // the module names quest 71 while the week is 70, so it shows 0, even though the account still
    // holds module 82 as claimed.
    const Claim claims[] = {
        {"the claimed module", {{Module(81, 2, false), Module(82, 3, true)}}, 5},
        {"a module of another quest marked claimed", {{Module(81, 2, true, kNewbieWeekId + 1)}}, 0},
        {"no module marked claimed", {{Module(81, 2, false)}}, 0},
        {"a claimed module without a table row", {{Module(81, 9999, true)}}, 0},
        {"no module records", std::nullopt, 0},
    };
    for (const Claim& c : claims) {
        auto reply = Make<ReplyPackets::PeriodPointQuestModuleRewardResult>();
        // The week has 5 points in every claim, yet four of them expect 0 in the popup, so the
        // number cannot come from this record.
        reply->PlayerPeriodPointQuestDataRecord = NewbieWeek(5);
        reply->PlayerPeriodPointQuestModuleDataRecords = c.modules;
        reply->RewardDataRecords = GoldRewards();
        Calls().clear();
        Deliver(reply);
        EXPECT_EQ(Calls(), Then(RewardPopup(c.point), kButtonsLobby)) << c.what;
        // The gold is handed to the popup in each claim, also when there are no points to show.
        EXPECT_EQ(Screens().rewardPopup.rewards, GoldRewards()) << c.what;
    }
}

// The flag arrived with an earlier reply, which asked the server to open the week.
TEST_F(QuestRewardReplyTest, TheOpenedWeekHoldsItsModulesAndQueuesTheUnlockedContentOnce) {
    // The unlock flag of the newbie week, with record id 5. It goes into the account first, as it
    // would from the earlier reply.
    const PlayerFlagDataRecord unlock{5, 0, PlayerFlagType::ContentUnlock, "NewbieWeeklyQuest"};
    Account().PlayerFlag()->AddOrUpdate(unlock);
    // The builder returns the base type. The static cast is valid because PeriodQuestOpen makes
    // exactly this reply.
    auto reply = std::static_pointer_cast<ReplyPackets::PlayerPeriodPointQuestOpenResult>(
        PeriodQuestOpen(ReplyCode::Success));
    reply->PlayerFlagDataRecords = {
        {PlayerFlagDataRecord{4, 0, PlayerFlagType::ContentUnlock, "Shop"}, unlock}};
    // Now both flags are held before the delivery, so neither is new to the account. Flag 5 must
    // be queued all the same, and the Shop flag, though it is in the same reply, must not.
    Account().PlayerFlag()->AddOrUpdate(reply->PlayerFlagDataRecords->front());
    Deliver(reply);

    const PlayerPeriodPointQuest* week = Account().PeriodPointQuest()->GetByDataId(kNewbieWeekDataId);
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->Modules().size(), 2u) << "the modules join the quest they arrived with";
    MyPlayerPlayerFlagComponent& flags = *Account().PlayerFlag();
    // Asking for the new flag also takes it off the queue: the first call gives flag 5 and the
    // second finds nothing.
    const PlayerFlag* news = flags.GetNewPlayerFlag();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->Id(), 5);
    EXPECT_EQ(flags.GetNewPlayerFlag(), nullptr);
    EXPECT_EQ(PostQueued(), 0u) << "the week is not asked to open again";
}

// Here neither the account nor the reply has the unlock flag. The week still opens, but there is
// no content to announce.
TEST_F(QuestRewardReplyTest, AnOpenedWeekWithoutTheUnlockFlagQueuesNothing) {
    Deliver(PeriodQuestOpen(ReplyCode::Success));

    EXPECT_NE(Account().PeriodPointQuest()->GetByDataId(kNewbieWeekDataId), nullptr);
    EXPECT_FALSE(Account().PlayerFlag()->HasNewPlayerFlag());
}

// Claiming a mail marks it and does not remove it, and the claimed chapter goal stays readable
// from the cleared field.
TEST_F(QuestRewardReplyTest, AClaimedMailKeepsItsRecordAndTheChapterGoalItsClaim) {
    Deliver(MailReward(ReplyCode::Success));
    Deliver(ChapterFirstReward(ReplyCode::Success));

    ASSERT_NE(Account().Mail()->GetMailById(61), nullptr);
    EXPECT_TRUE(Account().Mail()->GetMailById(61)->GetRecord().IsReward);
    // The size is asserted first because the next line reads front(), which needs at least one
    // element.
    ASSERT_EQ(Account().ClearField()->Values().size(), 1u);
    EXPECT_EQ(Account().ClearField()->Values().front()->FirstRewardDataIds(), std::vector<std::int32_t>{1});
}

}  // namespace
}  // namespace tqv::test
