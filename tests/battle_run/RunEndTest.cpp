/*
 * Ends battle runs in several ways and follows each one to its last step. A finished run posts a
 * GameEnd report and waits in the GameEnd state; a reply or a failure then moves it to Result,
 * where the result screen opens after a delay. The later tests leave the run from the result
 * screen or from the pause screen and check the cleanup, the analytics event and the return to the
 * main scene. EndAfterASecond is the shared first half: it gives the run some played time, ends it
 * and finds the report in the queue of posted requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RunFixture.h"
#include "framework/ObjectPoolManager.h"
#include "framework/PlayerSettings.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "platform/Scene.h"
#include "platform/UiDriver.h"

namespace tqv::test {
namespace {

using STATE = PlayManager::STATE;

class RunEndTest : public RunFixture {
protected:
    // The run after a second of its timeline, then ended; the index of its posted GameEnd.
    std::optional<std::size_t> EndAfterASecond(PlayManager& manager) {
        // StartQuietRun holds the timeline, so it has to run again here or the chapter time would
        // not grow during the 60 frames.
        manager.GetChapterSequencer()->TimeResume();
        Frames(60);
        manager.EndGame();
        Frames(1);
        const std::size_t posted = PostQueued();
        // Other requests may stand in the queue too, so each entry is tried as a GameEnd and the
        // first that parses gives the index; nullopt means that no report was sent.
        for (std::size_t i = 0; i < posted; ++i)
            if (Posted<RequestPackets::GameEnd>(i))
                return i;
        return std::nullopt;
    }

    // Counts over the whole queue, so a report posted earlier in the test is included.
    std::size_t GameEndsPosted() {
        std::size_t count = 0;
        const std::size_t posted = PostQueued();
        for (std::size_t i = 0; i < posted; ++i)
            count += Posted<RequestPackets::GameEnd>(i).has_value();
        return count;
    }
};

// The parameter tells whether the unit is dead when the run ends.
class GameEndFieldsTest : public RunEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameEndFieldsTest, ReportsTheChapterTheClearTheMinutesTheKillsAndTheGold) {
    const bool dead = GetParam();
    PlayManager& manager = StartQuietRun();
    // Set before EndGame, since this flag alone separates the Die case from the Clear case.
    manager.MyPlayer()->isDie = dead;
    const std::optional<std::size_t> index = EndAfterASecond(manager);
    ASSERT_TRUE(index);

    const RequestPackets::GameEnd sent = *Posted<RequestPackets::GameEnd>(*index);
    const SinglePlayer& unit = *manager.MyPlayer();
    EXPECT_EQ(sent.Chapter, 1);
    EXPECT_EQ(sent.IsClear, !dead);
    // 60 frames last about one second, which is 1/60 of a minute; asking for 0.9 s leaves room for
    // rounding and still proves that the value is in minutes and not zero.
    EXPECT_GT(sent.Minutes, 0.9f / 60);
    EXPECT_FLOAT_EQ(sent.Minutes, manager.ChapterTime() / 60);
    EXPECT_EQ(sent.MonsterKill, unit.GetTotalKillScore());
    EXPECT_EQ(sent.BossMonsterKill, unit.GetBossKillScore());
    EXPECT_EQ(sent.StageClearCount, 0);
    EXPECT_EQ(sent.RewardExp, 0);
    // The gold entry is expected even when the unit has earned nothing, so the list holds exactly
    // one pair in both cases.
    EXPECT_EQ(sent.Rewards,
              (std::vector<std::pair<CurrencyType, std::int64_t>>{{CurrencyType::Gold, unit.GetMoney()}}));
    EXPECT_EQ(manager.GetEndGameState(),
              dead ? PlayManager::END_GAME_STATE::Die : PlayManager::END_GAME_STATE::Clear);
    // Nothing has answered the request yet, so the run must not have moved on to Result.
    EXPECT_EQ(manager.state, STATE::GameEnd) << "waiting for the reply";
}

INSTANTIATE_TEST_SUITE_P(Ends, GameEndFieldsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Death" : "Clear";
                         });

TEST_F(RunEndTest, ASecondEndGameOnlyUnpausesAndSendsNothingMore) {
    PlayManager& manager = StartQuietRun();
    ASSERT_TRUE(EndAfterASecond(manager));
    // The pause gives the second EndGame something to undo, which makes its one remaining effect
    // visible.
    manager.SetPause(true);
    manager.EndGame();
    EXPECT_FALSE(Paused());
    Frames(2);
    // The one report is the one posted by EndAfterASecond.
    EXPECT_EQ(GameEndsPosted(), 1u);
}

TEST_F(RunEndTest, TheSuccessfulReplyMovesTheRunToItsResultThroughTheLink) {
    PlayManager& manager = StartQuietRun();
    const std::optional<std::size_t> index = EndAfterASecond(manager);
    ASSERT_TRUE(index);
    ReplyPackets::GameEndResult reply;
    reply.ReplyCode = ReplyCode::Success;
    Answer(*index, reply, [&manager] { return manager.state == STATE::Result; });
    // 130 frames are about 2.2 s, a little more than the 2 s that pass between the end of a run
    // and its result screen.
    Frames(130);
    EXPECT_TRUE(screens_.result.open);
}

// A report that fails must not leave the run waiting in GameEnd with nothing on screen.
struct FailureCase {
    std::string name;
    // Gets the fake client and the index of the posted GameEnd, so each case can break that one
    // request in its own way.
    std::function<void(FakeHttpClient&, std::size_t)> fail;
};

// GoogleTest picks this up by its name and argument types; without it a failing case would be
// printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class GameEndFailureTest : public RunEndTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GameEndFailureTest, GoesToTheResultWithoutRewards) {
    PlayManager& manager = StartQuietRun();
    const std::optional<std::size_t> index = EndAfterASecond(manager);
    ASSERT_TRUE(index);
    GetParam().fail(*http_, *index);
    // The workers are drained on each step so that work handed to them is finished before the
    // state is read.
    ASSERT_TRUE(platform::Engine::RunUntil(
        [this, &manager] {
            DrainWorkers();
            return manager.state == STATE::Result;
        },
        200));
    Frames(130);
    EXPECT_TRUE(screens_.result.open) << "the player can leave from the result screen";
}

// The cases fail at different depths: a well-formed reply that carries a Failed code, an HTTP 500
// with no body, and a request that gets no response at all.
INSTANTIATE_TEST_SUITE_P(
    Failures, GameEndFailureTest,
    ::testing::Values(FailureCase{"FailedReplyCode",
                                  [](FakeHttpClient& http, std::size_t index) {
                                      ReplyPackets::GameEndResult reply;
                                      reply.ReplyCode = ReplyCode::Failed;
                                      http.Answer(index, PacketSerializer::SerializeReplyText(reply));
                                  }},
                      FailureCase{"ServerError", [](FakeHttpClient& http,
                                                    std::size_t index) { http.Answer(index, "", 500); }},
                      FailureCase{"TimedOut",
                                  [](FakeHttpClient& http, std::size_t index) {
                                      http.Fail(index, platform::HttpResponse::Error::Timeout, "timed out");
                                  }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(RunEndTest, LeavingFromTheResultFadesOutClearsTheRunAndLoadsTheMainScene) {
    PlayManager& manager = StartQuietRun();
    manager.MyPlayer()->isDie = true;
    manager.EndGame();
    Frames(1);
    // Called directly in place of a reply, which takes the run to its result without answering the
    // report.
    manager.SetGameReward();
    Frames(130);
    ASSERT_TRUE(screens_.result.open);
    // A slowed time scale is in force before leaving, so the check for 1 below cannot pass just
    // because nothing had changed it.
    TimeScale::Push(3, 0.5f);

    manager.ExitGame();
    // No frame is stepped between ExitGame and these checks, so the time scale, the closed screens
    // and the analytics event must all be settled inside the call itself.
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "the time scale is reset";
    EXPECT_FALSE(screens_.result.open);
    EXPECT_FALSE(screens_.top.open);
    const platform::FakeAnalytics::Event* end = Analytics().Last("funnel_08_ingame_end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Value("chapter"), "1");
    EXPECT_EQ(end->Value("EndGameState"), "Die");
    EXPECT_EQ(end->Value("IngameBuddyIds"), "");
    ASSERT_TRUE(platform::Engine::RunUntil(
        [] { return platform::SceneManager::ActiveScene()->Name() == "TQVMainScene"; }, 120));
    EXPECT_EQ(PlayerSettings::prevSceneName, "SingleModeScene");
    // The run's shared assets and its stage map must both be unloaded by the time the main scene
    // is active.
    EXPECT_FALSE(AssetManager::Instance().IsLoaded("IngameRes"));
    EXPECT_FALSE(AssetManager::Instance().IsLoaded("StageMap_Meadow"));
    EXPECT_FALSE(screens_.result.open) << "the result screen is not opened again";
}

TEST_F(RunEndTest, LeavingThroughThePauseScreenAsksThenLeavesWithoutAReport) {
    PlayManager& manager = StartQuietRun();
    manager.RequestPauseResume();
    // A frame passes after each request, so the screen it asks for is up before the next step
    // relies on it.
    Frames(1);
    manager.OnClickExitBtn();
    Frames(1);
    ASSERT_TRUE(platform::UiDriver::IsVisible("UIDecisionPopup"));
    EXPECT_EQ(manager.state, STATE::Pause) << "the question keeps the run paused";
    ASSERT_TRUE(platform::UiDriver::Click("UIDecisionPopup/btnOk"));
    EXPECT_FALSE(screens_.pause.open);
    ASSERT_TRUE(platform::Engine::RunUntil(
        [] { return platform::SceneManager::ActiveScene()->Name() == "TQVMainScene"; }, 120));
    // The run was left and not finished, so the event says Exit where an ended run would say Die
    // or Clear.
    EXPECT_EQ(Analytics().Last("funnel_08_ingame_end")->Value("EndGameState"), "Exit");
    EXPECT_EQ(GameEndsPosted(), 0u);
}

}  // namespace
}  // namespace tqv::test
