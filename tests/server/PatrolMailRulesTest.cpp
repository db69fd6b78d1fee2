// Patrol accrual, collection and immediate patrols, and the mailbox, through real frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "TestAccount.h"
#include "TestServer.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatReplyPackets/CheatChapterClearResult.h"
#include "packets/CheatReplyPackets/CheatImmediatelyPatrolResetResult.h"
#include "packets/CheatReplyPackets/CheatMailResult.h"
#include "packets/CheatReplyPackets/CheatMailRewardResult.h"
#include "packets/CheatReplyPackets/CheatNoticeMailResult.h"
#include "packets/CheatReplyPackets/CheatPatrolTimeResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/CheatRequestPackets/CheatChapterClear.h"
#include "packets/CheatRequestPackets/CheatImmediatelyPatrolReset.h"
#include "packets/CheatRequestPackets/CheatMail.h"
#include "packets/CheatRequestPackets/CheatMailReward.h"
#include "packets/CheatRequestPackets/CheatNoticeMail.h"
#include "packets/CheatRequestPackets/CheatPatrolTime.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/PlayerMailReadResult.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/ReplyPackets/PlayerMailRewardResult.h"
#include "packets/ReplyPackets/PlayerPatrolCheckResult.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyByAdResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/PlayerMailRead.h"
#include "packets/RequestPackets/PlayerMailRefresh.h"
#include "packets/RequestPackets/PlayerMailReward.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "packets/RequestPackets/PlayerPatrolImmediately.h"
#include "packets/RequestPackets/PlayerPatrolImmediatelyByAd.h"

namespace tqv::server::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// Runs each test against a dev server of its own and reads the expected amounts from that server's
// tables, so the checks follow the content when rates or limits are edited.
class PatrolMailRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    // The tables come from the running server, so the expected values and the replies rest on the
    // same data.
    const DataManager& Tables() { return server.Server().Content().Tables(); }

    std::int64_t Balance(const std::string& hashId, CurrencyType type) {
        return TestAccount(server, hashId).Balance(type);
    }

    // ASSERT needs a void function and leaves only this helper when it fails; the calling test
    // goes on with its next line.
    void ClearChapters(const std::string& token, int chapter) {
        CheatRequestPackets::CheatChapterClear clear;
        clear.Chapter = chapter;
        ASSERT_EQ(server.Send<CheatReplyPackets::CheatChapterClearResult>(clear, token)->ReplyCode,
                  ReplyCode::Success);
    }

    // The caller names Reply, and Request is deduced from the argument. A missing reply is
    // reported as Failed, so it shows up as a wrong code instead of a null access.
    template <class Reply, class Request>
    ReplyCode CodeOf(const Request& request, const std::string& token) {
        const auto reply = server.Send<Reply>(request, token);
        return reply ? reply->ReplyCode : ReplyCode::Failed;
    }

    TestServer server{{.dev = true}};
};

TEST_F(PatrolMailRules, PatrolAccruesAtThePatrolChapterRatesUntilTheCap) {
    std::string token = server.TokenOf("patrol");
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerPatrolCheckResult>(RequestPackets::PlayerPatrolCheck{}, token),
              ReplyCode::FailedNotUnlockContent)
        << "no chapter cleared, no patrol";

    // A real cleared run of chapter 1 makes it the patrol chapter; its time starts then.
    RequestPackets::GameStart start;
    // The start has to be accepted before the clock moves and the end is sent, since the end
    // closes this run.
    start.Chapter = 1;
    ASSERT_EQ(server.Send<ReplyPackets::GameStartResult>(start, token)->ReplyCode, ReplyCode::Success);
    server.Advance(hours(3));
    RequestPackets::GameEnd end;
    end.Chapter = 1;
    end.IsClear = true;
    // The run reports 1000 minutes although the server's clock has moved only 180 since the start;
    // the end is still expected to succeed.
    end.Minutes = 1000;
    const auto ended = server.Send<ReplyPackets::GameEndResult>(end, token);
    ASSERT_EQ(ended->ReplyCode, ReplyCode::Success);
    ASSERT_TRUE(ended->PlayerPatrolDataRecord);
    EXPECT_EQ(ended->PlayerPatrolDataRecord->Chapter, 1);
    // Patrol time counts from the end of the run, so the three hours spent in it earn nothing.
    EXPECT_EQ(ended->PlayerPatrolDataRecord->LastRewardAt, server.Now());

    const ChapterData& chapter = *Tables().Chapter().GetByChapter(1);
    const int dropHours = Tables().Setting().ImmediatelyPatrolHours();
    const int capHours = Tables().Setting().MaxPatrolRewardHours();
    struct Step {
        DateTime::Duration wait;
        // The total since the run ended, not the wait of this step: 30, then 30 + 10 = 40. The
        // last step brings the time to 1840 minutes, which is cut to the cap, so the row holds
        // only while the cap setting is at most 30 hours.
        std::int64_t minutesAccrued;
    } steps[] = {{minutes(30), 30}, {minutes(10), 40}, {hours(30), capHours * 60}};
    for (const Step& step : steps) {
        server.Advance(step.wait);
        // A token lasts 24 hours and the last step jumps 30, so a new one is taken after each
        // wait.
        token = server.TokenOf("patrol");
        const auto check =
            server.Send<ReplyPackets::PlayerPatrolCheckResult>(RequestPackets::PlayerPatrolCheck{}, token);
        ASSERT_EQ(check->ReplyCode, ReplyCode::Success) << step.minutesAccrued;
        const PlayerPatrolDataRecord& patrol = *check->PlayerPatrolDataRecord;
        // Multiplying before dividing keeps the part hours: at 120 an hour, 40 minutes give 120 *
        // 40 / 60 = 80, while 40 / 60 on its own would be 0.
        EXPECT_EQ(patrol.Gold, chapter.PatrolGoldPerHour * step.minutesAccrued / 60);
        EXPECT_EQ(patrol.Exp, chapter.PatrolExpPerHour * step.minutesAccrued / 60);
        std::vector<std::pair<std::int32_t, std::int64_t>> drops;
        for (std::size_t i = 0; i < chapter.PatrolValuableDropIds.size(); ++i) {
            // The table's count is for a full period of dropHours, and only whole drops come out.
            // With a count of 2 and a period of 5 hours, 40 minutes give 80 / 300 = 0 and 150
            // minutes give 300 / 300 = 1.
            const std::int64_t count =
                chapter.PatrolValuableDropCounts[i] * step.minutesAccrued / (dropHours * 60);
            // A drop that has not reached one whole piece is left out of the reply's list, not
            // sent with a zero count.
            if (count > 0) {
                drops.emplace_back(chapter.PatrolValuableDropIds[i], count);
            }
        }
        // The vectors are compared in order, so the reply has to list the drops in the order of
        // the chapter's table.
        EXPECT_EQ(patrol.ValuableDropInfos, drops) << step.minutesAccrued;
        EXPECT_EQ(patrol.LastCheckAt, server.Now());
        // The check term starts again at every check.
        EXPECT_EQ(CodeOf<ReplyPackets::PlayerPatrolCheckResult>(RequestPackets::PlayerPatrolCheck{}, token),
                  ReplyCode::FailedCoolTime);
        // The whole record is compared, so this also shows that the refused check just above left
        // the stored patrol as it was.
        EXPECT_EQ(server.Login("patrol")->PlayerPatrolDataRecord, patrol)
            << "the login sends the stored patrol";
    }
    // With a cap of zero hours the last step would expect zero yields and prove nothing about the
    // limit.
    EXPECT_FALSE(steps[2].minutesAccrued == 0);
}

TEST_F(PatrolMailRules, CollectingGrantsTheYieldOnceAndRestartsThePatrolTime) {
    // This token is used to the end of the test. The logins in between issue newer ones, but it
    // goes on working, and the clock moves only two hours of its 24.
    const std::string token = server.TokenOf("collector");
    ClearChapters(token, 2);
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerPatrolGetResult>(RequestPackets::PlayerPatrolGet{}, token),
              ReplyCode::FailedNotEnoughCondition)
        << "nothing gathered yet";
    server.Advance(hours(2));
    // Gold and experience are read after the wait and before collecting, so the differences below
    // come from the collection alone.
    const std::int64_t goldBefore = Balance("collector", CurrencyType::Gold);
    const std::int64_t expBefore = server.Login("collector")->PlayerSpec->Exp;

    const auto got =
        server.Send<ReplyPackets::PlayerPatrolGetResult>(RequestPackets::PlayerPatrolGet{}, token);
    ASSERT_EQ(got->ReplyCode, ReplyCode::Success);
    // Chapter 2 was cleared, so its rates apply and not those of chapter 1.
    const ChapterData& chapter = *Tables().Chapter().GetByChapter(2);
    EXPECT_EQ(got->PlayerPatrolDataRecord->Chapter, 2);
    EXPECT_EQ(got->PlayerPatrolDataRecord->Gold, 0);
    EXPECT_EQ(got->PlayerPatrolDataRecord->LastRewardAt, server.Now());
    // Experience is added to the account directly, two hours' worth at the hourly rate, and the
    // reply carries the new total.
    EXPECT_EQ(got->Exp, expBefore + chapter.PatrolExpPerHour * 2);
    // The patrol's gold first, then what the drops held (an opened drop may hold gold too).
    const int goldId = Tables().Currency().GetByCurrencyType(CurrencyType::Gold)->Id;
    const auto& drops = *got->ValuableDropResultDataRecords;
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops.front().DataId, goldId);
    EXPECT_EQ(drops.front().RewardCount, chapter.PatrolGoldPerHour * 2);
    std::int64_t goldGranted = 0;
    for (const ValuableDropResultDataRecord& drop : drops) {
        // The condition covers both tests: an entry counts as gold only when its type is Currency
        // and its id is the gold id.
        goldGranted += drop.DataType == DataType::Currency && drop.DataId == goldId ? drop.RewardCount : 0;
    }
    EXPECT_EQ(Balance("collector", CurrencyType::Gold), goldBefore + goldGranted);
    // Each drop of the chapter accrued once in two hours and was opened into its contents.
    EXPECT_GE(drops.size(), 2 + chapter.PatrolValuableDropIds.size());

    // Collecting has set the patrol time back to now, so a second request at the same moment finds
    // nothing, and the balance checked next must not move.
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerPatrolGetResult>(RequestPackets::PlayerPatrolGet{}, token),
              ReplyCode::FailedNotEnoughCondition);
    EXPECT_EQ(Balance("collector", CurrencyType::Gold), goldBefore + goldGranted);

    // The patrol-time cheat passes time for the patrol alone.
    CheatRequestPackets::CheatPatrolTime passed;
    // One hour and 30 minutes together move LastRewardAt back by 90 minutes, while the server's
    // clock stays where it is.
    passed.Hours = 1;
    passed.Minutes = 30;
    const auto moved = server.Send<CheatReplyPackets::CheatPatrolTimeResult>(passed, token);
    ASSERT_EQ(moved->ReplyCode, ReplyCode::Success);
    EXPECT_EQ(moved->PlayerPatrolDataRecord->LastRewardAt, server.Now() - minutes(90));
    const auto check =
        server.Send<ReplyPackets::PlayerPatrolCheckResult>(RequestPackets::PlayerPatrolCheck{}, token);
    // Ninety minutes are 3/2 hours. The rate is multiplied first, because 3 / 2 in whole numbers
    // would be 1 and lose the half hour: a rate of 100 has to give 150.
    EXPECT_EQ(check->PlayerPatrolDataRecord->Gold, chapter.PatrolGoldPerHour * 3 / 2);
    // Minutes is still 30 from the request above, so this asks for minus 30 minutes in total, and
    // the cheat refuses it.
    passed.Hours = -1;
    EXPECT_EQ(CodeOf<CheatReplyPackets::CheatPatrolTimeResult>(passed, token), ReplyCode::FailedInvalid);
}

TEST_F(PatrolMailRules, ImmediatePatrolsCostEnergyAndAreCountedPerDay) {
    std::string token = server.TokenOf("hurry");
    // Before a chapter is cleared there is no patrol to speed up, so the request gets the same
    // refusal as a patrol check.
    EXPECT_EQ(
        CodeOf<ReplyPackets::PlayerPatrolImmediatelyResult>(RequestPackets::PlayerPatrolImmediately{}, token),
        ReplyCode::FailedNotUnlockContent);
    ClearChapters(token, 1);
    CheatRequestPackets::CheatAccountSetEnergy energy;
    // Has to cover the whole loop below: the daily maximum times the energy cost must not exceed
    // 100, or a patrol is refused before the limit is reached.
    energy.Energy = 100;
    ASSERT_EQ(server.Send<CheatReplyPackets::CheatAccountSetEnergyResult>(energy, token)->ReplyCode,
              ReplyCode::Success);

    const SettingDataManager& settings = Tables().Setting();
    const ChapterData& chapter = *Tables().Chapter().GetByChapter(1);
    const int goldId = Tables().Currency().GetByCurrencyType(CurrencyType::Gold)->Id;
    const std::int64_t goldBefore = Balance("hurry", CurrencyType::Gold);
    // Adds up the gold of the whole loop, so the balance is compared once, after the last patrol.
    std::int64_t goldGranted = 0;
    for (int count = 1; count <= settings.ImmediatelyPatrolMaxCount(); ++count) {
        const auto now = server.Send<ReplyPackets::PlayerPatrolImmediatelyResult>(
            RequestPackets::PlayerPatrolImmediately{}, token);
        ASSERT_EQ(now->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(now->PlayerPatrolDataRecord->ImmediatelyRewardCount, count);
        // The clock stands still in the loop, so energy falls by exactly one cost each time: at a
        // cost of 15, the second patrol would leave 70.
        EXPECT_EQ(now->Energy, 100 - count * settings.ImmediatelyPatrolEnergy());
        // The hours of patrol gold first, then whatever the opened drops held.
        const auto& drops = *now->ValuableDropResultDataRecords;
        ASSERT_FALSE(drops.empty());
        EXPECT_EQ(drops.front().DataId, goldId);
        EXPECT_EQ(drops.front().RewardCount, settings.ImmediatelyPatrolHours() * chapter.PatrolGoldPerHour);
        for (const ValuableDropResultDataRecord& drop : drops) {
            goldGranted +=
                drop.DataType == DataType::Currency && drop.DataId == goldId ? drop.RewardCount : 0;
        }
    }
    EXPECT_EQ(Balance("hurry", CurrencyType::Gold), goldBefore + goldGranted);
    // One request past the maximum is refused because of the count, with a different code from the
    // one for too little energy.
    EXPECT_EQ(
        CodeOf<ReplyPackets::PlayerPatrolImmediatelyResult>(RequestPackets::PlayerPatrolImmediately{}, token),
        ReplyCode::FailedMaxCount);
    // Patrols by ad have a counter and a limit of their own, so they are still granted after the
    // paid ones have run out.
    for (int count = 1; count <= settings.ImmediatelyPatrolByAdCount(); ++count) {
        const auto byAd = server.Send<ReplyPackets::PlayerPatrolImmediatelyByAdResult>(
            RequestPackets::PlayerPatrolImmediatelyByAd{}, token);
        ASSERT_EQ(byAd->ReplyCode, ReplyCode::Success);
        EXPECT_EQ(byAd->PlayerPatrolDataRecord->ImmediatelyRewardByAdCount, count);
    }
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerPatrolImmediatelyByAdResult>(
                  RequestPackets::PlayerPatrolImmediatelyByAd{}, token),
              ReplyCode::FailedMaxCount);
    // The ping carries the patrol record too. Its paid counter still stands at the maximum, so the
    // patrols by ad have not added to it.
    const auto ping = server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token);
    EXPECT_EQ(ping->PlayerPatrolDataRecord->ImmediatelyRewardCount, settings.ImmediatelyPatrolMaxCount());

    // The next day counts from zero; without the energy the patrol is refused and nothing changes.
    server.Advance(hours(24));
    // The day's jump uses up the old token's 24 hours, so the requests below need a new one.
    token = server.TokenOf("hurry");
    // No patrol has been taken on the new day yet, so the zero comes from the change of day and
    // not from a new count.
    EXPECT_EQ(server.Send<ReplyPackets::PingResult>(RequestPackets::Ping{}, token)
                  ->PlayerPatrolDataRecord->ImmediatelyRewardCount,
              0);
    // One below the cost, the highest amount that must still be refused. It is set after the clock
    // jump, so the jump cannot change it.
    energy.Energy = settings.ImmediatelyPatrolEnergy() - 1;
    server.Send<CheatReplyPackets::CheatAccountSetEnergyResult>(energy, token);
    // This login and the one after the refusal happen at the same server time, so the records must
    // be equal unless the refused request changed something.
    const auto before = server.Login("hurry");
    EXPECT_EQ(
        CodeOf<ReplyPackets::PlayerPatrolImmediatelyResult>(RequestPackets::PlayerPatrolImmediately{}, token),
        ReplyCode::FailedNotEnoughCondition);
    const auto after = server.Login("hurry");
    EXPECT_EQ(after->PlayerPatrolDataRecord, before->PlayerPatrolDataRecord);
    EXPECT_EQ(after->PlayerSpec->Energy, before->PlayerSpec->Energy);
    EXPECT_EQ(after->PlayerCurrencyDataRecords, before->PlayerCurrencyDataRecords);

    // The reset cheat gives the day's patrols back.
    server.Send<ReplyPackets::PlayerPatrolImmediatelyByAdResult>(
        RequestPackets::PlayerPatrolImmediatelyByAd{}, token);
    // The patrol by ad sent just before raises the counter above zero; without it the reset would
    // have nothing to clear and the check would pass anyway.
    const auto reset = server.Send<CheatReplyPackets::CheatImmediatelyPatrolResetResult>(
        CheatRequestPackets::CheatImmediatelyPatrolReset{}, token);
    EXPECT_EQ(reset->PlayerPatrolDataRecord->ImmediatelyRewardByAdCount, 0);
    // Reading it again through a login shows that the reset was stored and not just sent in the
    // reply.
    EXPECT_EQ(server.Login("hurry")->PlayerPatrolDataRecord->ImmediatelyRewardByAdCount, 0);
}

TEST_F(PatrolMailRules, MailRewardsAreTakenOnceByTheirOwnerBeforeExpiry) {
    const std::string token = server.TokenOf("reader");
    const std::string other = server.TokenOf("snoop");
    const auto rewarded =
        server.Send<CheatReplyPackets::CheatMailRewardResult>(CheatRequestPackets::CheatMailReward{}, token);
    ASSERT_EQ(rewarded->ReplyCode, ReplyCode::Success);
    const PlayerMailDataRecord mail = *rewarded->PlayerMailDataRecord;
    // The reward is read with front() further down, so the test stops here if the mail came
    // without one.
    ASSERT_TRUE(mail.MailContent && mail.MailContent->Rewards && !mail.MailContent->Rewards->empty());
    const auto plain =
        server.Send<CheatReplyPackets::CheatMailResult>(CheatRequestPackets::CheatMail{}, token);
    const std::int64_t plainId = plain->PlayerMailDataRecord->Id;

    // Another account's mail does not exist for it, and one foreign id refuses the whole read.
    RequestPackets::PlayerMailReward claim;
    claim.MailId = mail.Id;
    // The other account gets the same answer as for an id that does not exist, so it cannot tell
    // that the mail is there.
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailRewardResult>(claim, other), ReplyCode::FailedNotExist);
    RequestPackets::PlayerMailRead read;
    read.MailIds = {mail.Id};
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailReadResult>(read, other), ReplyCode::FailedNotExist);
    // The sum is larger than both of the account's ids, so it names neither mail: ids 1 and 2
    // would give 103. The valid id comes first, to show that it is not marked before the bad one
    // is found.
    read.MailIds = {plainId, mail.Id + plainId + 100};
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailReadResult>(read, token), ReplyCode::FailedNotExist);
    // An empty list is refused as invalid rather than accepted as a read of nothing.
    read.MailIds = {};
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailReadResult>(read, token), ReplyCode::FailedInvalid);
    // After the three refused reads no mail may be marked, including the valid one that was sent
    // together with a wrong id.
    EXPECT_TRUE(std::ranges::none_of(*server.Login("reader")->PlayerMailDataRecords,
                                     [](const PlayerMailDataRecord& held) { return held.Read; }));

    // The same id twice counts as one mail: the read succeeds and returns a single record.
    read.MailIds = {plainId, plainId};
    const auto opened = server.Send<ReplyPackets::PlayerMailReadResult>(read, token);
    ASSERT_EQ(opened->ReplyCode, ReplyCode::Success);
    ASSERT_EQ(opened->PlayerMailDataRecords->size(), 1u);
    EXPECT_TRUE(opened->PlayerMailDataRecords->front().Read);
    // This mail exists and belongs to the account but has nothing attached, so the refusal is for
    // a missing condition and not for a missing mail.
    RequestPackets::PlayerMailReward noReward;
    noReward.MailId = plainId;
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailRewardResult>(noReward, token),
              ReplyCode::FailedNotEnoughCondition);

    // Refers into the mail copied above, which lives to the end of the test; the notice below
    // attaches the same reward.
    const RewardInformation& attached = mail.MailContent->Rewards->front();
    // The lookup treats the attached reward as a currency, so the mail cheat has to attach one.
    const CurrencyType currency = Tables().Currency().GetByDataId(attached.DataId)->CurrencyType;
    const std::int64_t before = Balance("reader", currency);
    const auto taken = server.Send<ReplyPackets::PlayerMailRewardResult>(claim, token);
    ASSERT_EQ(taken->ReplyCode, ReplyCode::Success);
    EXPECT_TRUE(taken->PlayerMailDataRecord->IsReward);
    ASSERT_EQ(taken->RewardDataRecords->size(), 1u);
    EXPECT_EQ(taken->RewardDataRecords->front().RewardCount, attached.Amount);
    EXPECT_EQ(Balance("reader", currency), before + attached.Amount);
    // A second claim is refused with a code of its own, and the unchanged balance shows that
    // nothing was paid twice.
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailRewardResult>(claim, token), ReplyCode::FailedAlreadyExist);
    EXPECT_EQ(Balance("reader", currency), before + attached.Amount);

    // A notice mail arrives with the next refresh; once expired its rewards are refused.
    CheatRequestPackets::CheatNoticeMail notice;
    notice.ExpiredDays = 1;
    // Attaching the same reward means that a wrong payout of the notice would show in the balance
    // already being watched.
    notice.Content = NoticeMailContent{.Contents = {{LanguageCode::EN, "Hello"}},
                                       .Rewards = std::vector<RewardInformation>{attached},
                                       .Titles = {{LanguageCode::EN, "Notice"}}};
    ASSERT_EQ(CodeOf<CheatReplyPackets::CheatNoticeMailResult>(notice, token), ReplyCode::Success);
    // Zero days is refused, and the refused notice must not be delivered: the box below holds
    // three mails, namely the reward mail, the plain one and the first notice.
    notice.ExpiredDays = 0;
    EXPECT_EQ(CodeOf<CheatReplyPackets::CheatNoticeMailResult>(notice, token), ReplyCode::FailedInvalid);
    const auto box =
        server.Send<ReplyPackets::PlayerMailRefreshResult>(RequestPackets::PlayerMailRefresh{}, token);
    ASSERT_EQ(box->PlayerMailDataRecords->size(), 3u);
    // The notice was the last to arrive, so it stands at the back of the list. The reference stays
    // valid because the reply lives to the end of the test.
    const PlayerMailDataRecord& noticeMail = box->PlayerMailDataRecords->back();
    EXPECT_EQ(noticeMail.MailContent->Title, "Notice");
    EXPECT_EQ(noticeMail.ExpiredAt, server.Now() + std::chrono::days(1));
    // Twenty-five hours pass both the notice's one day and the token's 24 hours. A new token is
    // therefore taken, so that the refusal below comes from the expired mail.
    server.Advance(hours(25));
    const std::string later = server.TokenOf("reader");
    RequestPackets::PlayerMailReward late;
    late.MailId = noticeMail.Id;
    EXPECT_EQ(CodeOf<ReplyPackets::PlayerMailRewardResult>(late, later), ReplyCode::FailedExpired);
    // The balance still holds the one reward claimed earlier, so the late claim paid nothing.
    EXPECT_EQ(Balance("reader", currency), before + attached.Amount);
}

}  // namespace
}  // namespace tqv::server::test
