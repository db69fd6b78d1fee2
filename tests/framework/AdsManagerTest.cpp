/*
 * Checks how AdsManager loads, retries and shows rewarded ads against a fake ad service that
 * records loads and shows. A test sets how the fake behaves, calls InitAds or LoadRewardAds, and
 * then runs engine frames before it looks at the results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServiceStateFixture.h"
#include "framework/AdsManager.h"
#include "framework/UIManager.h"
#include "platform/EngineLog.h"
#include "platform/FakeServices.h"
#include "platform/Time.h"
#include "platform/UiDriver.h"

namespace tqv::test {
namespace {

class AdsManagerTest : public ServiceStateFixture {
protected:
    void SetUp() override {
        ServiceStateFixture::SetUp();
        // The test without a ready ad looks for UIToast on screen, so its template is written and
        // loaded before UIManager is initialized.
        WriteGroup("Template",
                   R"([{"name": "UIParent", "type": "Template"}, {"name": "UIToast", "type": "Template"}])");
        LoadGroup("Template");
        UIManager::Instance().Initialize();
    }
    static platform::FakeRewardedAds& Fake() { return platform::FakeServices::Ads(); }
    static AdsManager& Ads() { return AdsManager::Instance(); }
    static int Loads() { return static_cast<int>(Fake().Loads().size()); }
    // Uses frames of 0.1 s, so Seconds(10) runs 100 frames.
    static void Seconds(float seconds) { platform::Engine::Run(static_cast<int>(seconds * 10), 0.1f); }
    static void StartWithReadyAd() {
        Ads().InitAds();
        ASSERT_TRUE(platform::Engine::RunUntil([] { return Ads().IsRewardedAdReady(); }, 10));
    }
};

TEST_F(AdsManagerTest, FailedLoadIsRetriedOnLaterFramesUntilAnAdFills) {
    // The first load and one retry fail and the second retry fills, which makes three loads; the
    // retry count is then back at zero.
    Fake().SetFailingLoads(2);
    Ads().InitAds();
    platform::Engine::Run(3);
    // One load after three frames shows that a failure is not retried at once.
    EXPECT_EQ(Loads(), 1);
    EXPECT_FALSE(Ads().IsRewardedAdReady());

    Seconds(10);
    EXPECT_EQ(Loads(), 3);
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    EXPECT_EQ(Ads().LoadRetries(), 0);
}

TEST_F(AdsManagerTest, RetriesStopAfterTheBoundAndStillRunWhileTheGameIsPaused) {
    Fake().SetFailingLoads(100);
    // Scaled game time stands still at 0, so the retries counted below cannot depend on it.
    platform::Time::SetTimeScale(0);
    Ads().InitAds();
    Seconds(120);
    // The first load is not a retry, hence the 1 added to the bound.
    EXPECT_EQ(Loads(), 1 + AdsManager::kMaxLoadRetries);
    EXPECT_FALSE(Ads().IsRewardedAdReady());
}

TEST_F(AdsManagerTest, OnlyTheLastCallbackBeforeTheRewardRuns) {
    StartWithReadyAd();
    std::vector<int> rewards;
    // Both requests come before a frame runs: the second callback replaces the first, and the ad
    // is shown once.
    Ads().LoadRewardAds([&] { rewards.push_back(1); });
    Ads().LoadRewardAds([&] { rewards.push_back(2); });
    platform::Engine::Run(3);

    EXPECT_EQ(rewards, std::vector<int>{2});
    EXPECT_EQ(Fake().Shows().size(), 1u);
}

TEST_F(AdsManagerTest, ClosingWithoutTheRewardRunsNoCallbackAndRequestsANewAd) {
    StartWithReadyAd();
    Fake().SetShowRewarded(false);
    // Taken after the first ad is ready, so the one extra load is the request that follows the
    // close.
    const int loadsBefore = Loads();
    bool rewarded = false;
    platform::LogCapture log;
    Ads().LoadRewardAds([&] { rewarded = true; });
    platform::Engine::Run(3);

    EXPECT_FALSE(rewarded);
    EXPECT_EQ(Loads(), loadsBefore + 1);
    EXPECT_TRUE(log.Contains("HandleRewardedAdClosed event received"));
    EXPECT_FALSE(log.Contains("HandleRewardedAdRewarded"));
}

// InitAds is not called here, so no ad can be ready when the reward is asked for.
TEST_F(AdsManagerTest, NoReadyAdOpensTheToastAndDropsTheCallback) {
    bool rewarded = false;
    Ads().LoadRewardAds([&] { rewarded = true; });
    platform::Engine::Run(3);

    EXPECT_TRUE(platform::UiDriver::IsVisible("UIToast"));
    EXPECT_EQ(platform::UiDriver::GetText("UIToast/textDesc"), "NotLoadedAds");
    EXPECT_TRUE(Fake().Shows().empty());
    EXPECT_FALSE(rewarded);
}

}  // namespace
}  // namespace tqv::test
