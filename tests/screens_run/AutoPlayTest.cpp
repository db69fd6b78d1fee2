// What --autoplay does on the run's screens and in the lobby, and the summary line it prints.
#include "RunScreenFixture.h"
#include "account/links/IRevivalPopup.h"
#include "app/AutoPlayer.h"
#include "app/RunReport.h"
#include "battle/links/ISinglePlayResultScreen.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv::test {
namespace {

// The tests call AutoPlayer::Update by hand, one call standing for a frame, and look at what it
// causes: recorded battle calls on the run's screens, queued requests in the lobby. The report
// test needs no screen and only formats summaries.
class AutoPlay : public RunScreenFixture {};

TEST_F(AutoPlay, ItGivesUpTheRevivalAndLeavesTheResult) {
    app::AutoPlayer autoPlayer;
    // An advert revival is still on offer, so EndGame shows that autoplay declines it and is not
    // merely out of choices.
    PlayManager::Instance().revivalADCount = 1;
    ScreenLinks::Open<IRevivalPopup>();
    autoPlayer.Update();
    EXPECT_EQ(Calls(), std::vector<std::string>{"EndGame"});

    ScreenLinks::Open<ISinglePlayResultScreen>();
    autoPlayer.Update();
    // Calls accumulate over the test, so the first entry is expected again.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"EndGame", "ExitGame"}));
}

TEST_F(AutoPlay, ItPressesTheLobbyStartOnce) {
    PlayerSpec spec;
    spec.PlayerId = 77;
    Player().Spec()->HandleLoginResult(spec);
    // Energy of 20 is well above the 5 a start needs, so the press is not refused.
    Player().Spec()->HandleEnergyUpdated(20, ApiNetworkManager::Instance().ServerTime());
    UIManager::Instance().OpenUI<UISinglePlayLobby>();
    // The lobby's opening asks for the mailbox; autoplay waits for its answer.
    ASSERT_EQ(PostQueued(), 1u);
    app::AutoPlayer autoPlayer;
    autoPlayer.Update();
    EXPECT_EQ(PostQueued(), 1u);
    ReplyPackets::PlayerMailRefreshResult mails;
    mails.ReplyCode = ReplyCode::Success;
    Answer(0, mails, [] { return ApiNetworkManager::Instance().IsIdle(); });
    // The visit's chores first, then the start.
    for (int i = 0; i < 20 * AutoPlayChores::kFrameBudget && PostQueued() < 2; ++i)
        autoPlayer.Update();
    // The loop above also ends when its updates run out, so a start that is not pressed fails here
    // instead of hanging.
    ASSERT_EQ(PostQueued(), 2u);
    EXPECT_TRUE(Posted<RequestPackets::GameStart>(1));
    // The start request stays unanswered, and further updates must not press again.
    for (int i = 0; i < 5; ++i)
        autoPlayer.Update();
    EXPECT_EQ(PostQueued(), 2u);
}

TEST(RunReportLine, TellsChapterTimeKillsLevelEndingAndGold) {
    struct Case {
        RunSummary summary;
        const char* line;
    };
    // 192.5 seconds drops its fraction and reads 03:12, gold gets a thousands separator, and the
    // Exit ending is printed as "left".
    const Case cases[] = {
        {{1, 192.5f, 120, 7, RunSummary::Ending::Clear, 350},
         "[run] chapter 1, time 03:12, kills 120, level 7, clear, gold 350"},
        {{4, 61, 0, 1, RunSummary::Ending::Death, 12345},
         "[run] chapter 4, time 01:01, kills 0, level 1, death, gold 12,345"},
        {{2, 0, 3, 2, RunSummary::Ending::Exit, 0},
         "[run] chapter 2, time 00:00, kills 3, level 2, left, gold 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::RunReport::Line(c.summary), c.line);
}

}  // namespace
}  // namespace tqv::test
