/*
 * Drives the fake services through the same interfaces the game uses. A test sets the outcome on
 * FakeServices, calls through Services::Current() or the fake itself, steps the engine one frame
 * to deliver the callbacks, then compares the answers and the recorded calls. The callbacks write
 * to locals by reference, so the step has to happen before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/FakeServices.h"

using namespace platform;

namespace {

// The installed services and the engine are global state, so the fixture resets the engine on both
// sides of a test and leaves the local services installed for whatever runs next.
class ServiceFakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Services::InstallFakes();
    }
    void TearDown() override {
        Engine::Reset();
        Services::InstallLocal();
    }
};

TEST_F(ServiceFakeTest, SignInChainAnswersAsSetAndRecordsTheCalls) {
    FakeServices::MobileSdk().SetStatus("unavailableOther");
    FakeServices::EngineServices().SetResult(false, "no network");
    FakeServices::GameServices().SetServerAuthCode("server-code");
    FakeServices::Auth().SetResult(AuthService::Result::Cancelled, "cancelled by user");
    auto& services = Services::Current();

    std::string status;
    std::optional<bool> engineOk;
    std::string engineError;
    std::optional<AuthService::Result> authResult;
    std::string authText;
    services.mobileSdk->CheckAndFixDependencies([&](std::string answer) { status = std::move(answer); });
    services.engineServices->Initialize("production", [&](bool ok, std::string error) {
        engineOk = ok;
        engineError = std::move(error);
    });
    // The code is read at once, without a prior Authenticate call, so "server-code" is what the
    // auth fake receives and records.
    services.auth->SignInWithCode(services.gameServices->ServerAuthCode(),
                                  [&](AuthService::Result result, std::string text) {
                                      authResult = result;
                                      authText = std::move(text);
                                  });
    // Nothing may be answered inside the call itself; callers rely on the callback coming with a
    // later frame.
    EXPECT_TRUE(status.empty());
    EXPECT_FALSE(authResult.has_value());
    Engine::Step(1.0f / 60);

    EXPECT_EQ(status, "unavailableOther");
    // Comparing the optional with false also proves that an answer came, because an empty optional
    // is not equal to false.
    EXPECT_EQ(engineOk, false);
    EXPECT_EQ(engineError, "no network");
    EXPECT_EQ(authResult, AuthService::Result::Cancelled);
    EXPECT_EQ(authText, "cancelled by user");
    EXPECT_EQ(FakeServices::MobileSdk().Checks(), 1);
    EXPECT_EQ(FakeServices::EngineServices().Environments(), std::vector<std::string>{"production"});
    EXPECT_EQ(FakeServices::Auth().Codes(), std::vector<std::string>{"server-code"});
}

TEST_F(ServiceFakeTest, GameServicesSignInCanBeRefused) {
    FakeServices::GameServices().SetResult(false, "refused");
    std::optional<bool> ok;
    std::string message;
    Services::Current().gameServices->Authenticate([&](bool answer, std::string text) {
        ok = answer;
        message = std::move(text);
    });
    Engine::Step(1.0f / 60);
    EXPECT_EQ(ok, false);
    EXPECT_EQ(message, "refused");
    EXPECT_EQ(FakeServices::GameServices().Authentications(), 1);
}

TEST_F(ServiceFakeTest, AdsFailTheSetNumberOfLoadsThenFill) {
    auto& ads = FakeServices::Ads();
    // The count runs down over successive loads: with 2, loads one and two fail and the third
    // fills, giving false, false, true.
    ads.SetFailingLoads(2);
    std::vector<bool> outcomes;
    for (int i = 0; i < 3; ++i) {
        ads.Load("unit", [&](bool ok, std::string error) {
            outcomes.push_back(ok);
            // An error text must accompany a failure and be absent on success.
            EXPECT_EQ(error.empty(), ok);
        });
        Engine::Step(1.0f / 60);
    }
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(ads.IsLoaded("unit"));
    EXPECT_EQ(ads.Loads().size(), 3u);
}

TEST_F(ServiceFakeTest, ShowReportsTheSetOutcomeOnlyForALoadedAd) {
    auto& ads = FakeServices::Ads();
    std::vector<std::string> events;
    // Builds a fresh set of callbacks for each Show, all appending to the same list, so the list
    // shows both which callbacks ran and in what order.
    auto record = [&]() -> RewardedAds::ShowEvents {
        return {[&](std::string message) { events.push_back("failed: " + message); },
                [&](int amount, std::string type) { events.push_back(std::to_string(amount) + " " + type); },
                [&] { events.push_back("closed"); }};
    };
    ads.Show("unit", record());  // nothing loaded
    // A null callback is accepted; the load still completes on the next step.
    ads.Load("unit", nullptr);
    Engine::Step(1.0f / 60);
    ads.SetShowRewarded(false);
    ads.Show("unit", record());  // closed early
    // Each further Show gets its own Load and Step first, as an ad that was shown can't be shown
    // again.
    ads.Load("unit", nullptr);
    Engine::Step(1.0f / 60);
    ads.SetShowRewarded(true);
    ads.SetReward(30, "Stone");
    ads.Show("unit", record());
    ads.Load("unit", nullptr);
    Engine::Step(1.0f / 60);
    // The failure takes precedence over the reward setting, which is still on: neither a reward
    // nor a close is reported.
    ads.SetShowFailure("display refused");
    ads.Show("unit", record());
    Engine::Step(1.0f / 60);

    // Four shows give five events, because only the rewarded one reports twice: "30 Stone", then
    // "closed".
    EXPECT_EQ(events, (std::vector<std::string>{"failed: no ad loaded for unit unit", "closed", "30 Stone",
                                                "closed", "failed: display refused"}));
    EXPECT_EQ(ads.Shows().size(), 4u);
    EXPECT_FALSE(ads.IsLoaded("unit"));
}

TEST_F(ServiceFakeTest, AnalyticsPushAndVibrationRecord) {
    auto& services = Services::Current();
    services.analytics->LogEvent("funnel_03_social_login_end", {{"success", "True"}});
    services.analytics->LogEvent("funnel_03_social_login_end",
                                 {{"success", "False"}, {"item", "b"}, {"item", "a"}, {"item", "b"}});
    services.vibration->Vibrate(40);

    std::string token;
    std::vector<std::string> messages;
    FakeServices::Push().SetToken("token-1");
    services.push->Initialize(
        [&](std::string answer) { token = std::move(answer); },
        [&](PushMessage message) {
            messages.push_back(message.from + ": " + message.title + " / " + message.body);
        });
    // Delivered before the step, so the message is still pending when the list is checked and
    // arrives with the next frame.
    FakeServices::Push().Deliver({"server", "Energy", "Your energy is full"});
    EXPECT_TRUE(messages.empty());
    Engine::Step(1.0f / 60);

    EXPECT_EQ(FakeServices::Analytics().Count("funnel_03_social_login_end"), 2);
    // Last returns a pointer that is null for an event never logged, so the test must stop here
    // before following it.
    ASSERT_NE(FakeServices::Analytics().Last("funnel_03_social_login_end"), nullptr);
    const auto* last = FakeServices::Analytics().Last("funnel_03_social_login_end");
    // Two events share this name; "False" belongs to the second, which shows that the latest one
    // is returned.
    EXPECT_EQ(last->Value("success"), "False");
    EXPECT_EQ(last->parameters,
              (AnalyticsParameters{{"success", "False"}, {"item", "b"}, {"item", "a"}, {"item", "b"}}))
        << "order and repeated names are kept";
    EXPECT_EQ(FakeServices::Analytics().Last("funnel_01_app_launch"), nullptr);
    EXPECT_EQ(FakeServices::Vibration().Vibrations(), std::vector<int>{40});
    EXPECT_EQ(token, "token-1");
    EXPECT_EQ(messages, std::vector<std::string>{"server: Energy / Your energy is full"});
}

}  // namespace
