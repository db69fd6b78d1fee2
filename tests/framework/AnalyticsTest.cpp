#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ServiceStateFixture.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/InGameAnalytics.h"
#include "framework/MobHp.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/PushNotiManager.h"
#include "framework/SocialSdkManager.h"
#include "platform/EngineLog.h"
#include "platform/FakeServices.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

using AnalyticsTest = ServiceStateFixture;
using Parameters = platform::AnalyticsParameters;

platform::FakeAnalytics& Fake() {
    return platform::FakeServices::Analytics();
}

TEST_F(AnalyticsTest, EveryFormReachesTheServiceUnchanged) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.LogEvent(AnalyticsKey::AppLaunch);
    analytics.LogEvent(AnalyticsKey::SocialLoginEnd, AnalyticsParamKey::success, "True");
    analytics.LogEvent(AnalyticsKey::TutoPlayTime, AnalyticsParamKey::seconds, 12.5);
    analytics.LogEvent(AnalyticsKey::IngameStart, AnalyticsParamKey::chapter, 3);
    // The value is above 2147483647, the 32-bit limit, so a conversion through int would show in
    // the text.
    analytics.LogEvent(AnalyticsKey::BuddyUnlock, AnalyticsParamKey::BuddyId, int64_t{9000000000});

    ASSERT_EQ(Fake().Events().size(), 5u);
    EXPECT_EQ(Fake().Events()[0].name, "funnel_01_app_launch");
    EXPECT_TRUE(Fake().Events()[0].parameters.empty());
    // The expected names are the strings sent to the service, which can differ from the constant's
    // name: IngameStart goes out as "funnel_07_ingame_start".
    EXPECT_EQ(Fake().Last("funnel_03_social_login_end")->parameters, (Parameters{{"success", "True"}}));
    EXPECT_EQ(Fake().Last("tutoplay_time")->parameters, (Parameters{{"seconds", "12.5"}}));
    EXPECT_EQ(Fake().Last("funnel_07_ingame_start")->parameters, (Parameters{{"chapter", "3"}}));
    EXPECT_EQ(Fake().Last("BuddyUnlock")->parameters, (Parameters{{"BuddyId", "9000000000"}}));
}

TEST_F(AnalyticsTest, ParameterArrayIsConvertedByItsDeclaredKind) {
    // Covers each declared type with a matching value, then two special cases: an int declared as
    // a string is still written as "14", and a bool, which is not supported, keeps its key but
    // carries a message in place of the value.
    AnalyticsManager::Instance().LogEvent(
        AnalyticsKey::IngameEnd,
        {AnalyticsParameter(typeid(std::string), AnalyticsParamKey::EndGameState, std::string("Clear")),
         AnalyticsParameter(typeid(int), AnalyticsParamKey::chapter, 2),
         AnalyticsParameter(typeid(int64_t), AnalyticsParamKey::PlayerGold, int64_t{1234567890123}),
         AnalyticsParameter(typeid(double), AnalyticsParamKey::seconds, 61.25),
         AnalyticsParameter(typeid(std::string), AnalyticsParamKey::ingameLevel, 14),
         AnalyticsParameter(typeid(bool), AnalyticsParamKey::GachaIsTen, true)});

    const auto* event = Fake().Last("funnel_08_ingame_end");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->parameters, (Parameters{{"EndGameState", "Clear"},
                                             {"chapter", "2"},
                                             {"PlayerGold", "1234567890123"},
                                             {"seconds", "61.25"},
                                             {"level", "14"},
                                             {"GachaIsTen", "ParameterValue Type is not supported"}}));
}

// Gives the exported file's content, or "<no file>" when it cannot be read, so that a missing file
// is told apart from an empty one.
std::string ExportedText(const std::string& name) {
    std::string error;
    return platform::PrivateFiles::Read(platform::Paths::PersistentDataPath() / (name + ".txt"), error)
        .value_or("<no file>");
}

TEST_F(AnalyticsTest, MobHpRecordsHaveTabSeparatedLines) {
    MyPlayerPrefs::SetInt(PlayerPrefsKey::UseLogExport, 1);
    InGameAnalytics::Instance().Add("MobHp", MobHp::Create(12.5f, 1001, 340));
    InGameAnalytics::Instance().Add("MobHp", MobHp::Create(30, 1002, 90));
    InGameAnalytics::Instance().Output("MobHp");

    // The header has a space before Hp, and a whole number of seconds is written without decimals:
    // 30, but 12.5.
    EXPECT_EQ(ExportedText("MobHp"), "Spawn Time\tMob Id\t Hp\n12.5\t1001\t340\n30\t1002\t90\n");
    EXPECT_TRUE(Fake().Events().empty()) << "the export stays on the device";
}

// The preference is not set at first, and the export is expected to be off then. After it is
// turned on, the file holds mob 1003 alone, so the record of mob 1001 was dropped rather than kept
// for a later Output.
TEST_F(AnalyticsTest, MobHpRecordsAreDroppedUnwrittenWhileTheExportIsOff) {
    InGameAnalytics::Instance().Add("MobHp", MobHp::Create(12.5f, 1001, 340));
    InGameAnalytics::Instance().Output("MobHp");
    EXPECT_EQ(ExportedText("MobHp"), "<no file>");

    MyPlayerPrefs::SetInt(PlayerPrefsKey::UseLogExport, 1);
    InGameAnalytics::Instance().Add("MobHp", MobHp::Create(4, 1003, 25));
    InGameAnalytics::Instance().Output("MobHp");
    EXPECT_EQ(ExportedText("MobHp"), "Spawn Time\tMob Id\t Hp\n4\t1003\t25\n");
}

// Counts the calls it gets and keeps the hide callback so that a test can fire it. The succeeds
// flag decides what IsInitialized reports after Initialize; onInitialized runs in both cases, so
// the caller has to ask IsInitialized for the outcome.
class RecordingSocialSdk : public platform::SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideApp) override {
        ++initializations;
        // Set before onInitialized runs, because the callback may ask IsInitialized straight away.
        initialized = succeeds;
        hideApp = std::move(onHideApp);
        onInitialized();
    }
    void ActivateApp() override { ++activations; }

    bool succeeds = true;
    bool initialized = false;
    int initializations = 0;
    int activations = 0;
    std::function<void(bool)> hideApp;
};

// The second Initialize call finds the SDK already started: it adds an activation but no second
// start, hence one initialization and two activations.
TEST_F(AnalyticsTest, SocialSdkStartsOnceAndReportsEveryActivation) {
    auto sdk = std::make_shared<RecordingSocialSdk>();
    ScopedService social(&platform::Services::social, sdk);
    SocialSdkManager::Instance().Initialize();
    SocialSdkManager::Instance().Initialize();
    EXPECT_EQ(sdk->initializations, 1);
    EXPECT_EQ(sdk->activations, 2);

    // The argument tells whether the game is shown, in spite of the callback's name: false stops
    // time at scale 0, and true sets it back to 1.
    sdk->hideApp(false);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0);
    sdk->hideApp(true);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
}

TEST_F(AnalyticsTest, SocialSdkFailingToStartIsOnlyLogged) {
    auto sdk = std::make_shared<RecordingSocialSdk>();
    // The SDK still calls onInitialized but reports that it is not initialized, so the manager is
    // expected to log the failure and skip ActivateApp.
    sdk->succeeds = false;
    ScopedService social(&platform::Services::social, sdk);
    platform::LogCapture log;
    SocialSdkManager::Instance().Initialize();
    EXPECT_EQ(sdk->activations, 0);
    EXPECT_TRUE(log.Contains("Failed to Initialize the Social SDK"));
}

TEST_F(AnalyticsTest, PushStartUpLogsTheTokensArrivalButNeverTheToken) {
    platform::FakeServices::Push().SetToken("secret-token-123");
    auto* push = platform::GameObject::Create("PushNotiManager")->AddComponent<PushNotiManager>();
    // Capturing starts before Init, so messages logged during start-up are checked for the token
    // as well.
    platform::LogCapture log;
    push->Init();
    // Delivered after Init, then given three frames, so the log is read only once the manager has
    // had time to handle both the token and the message.
    platform::FakeServices::Push().Deliver({"news-sender", "news", "body"});
    platform::Engine::Run(3);

    EXPECT_TRUE(log.Contains("Received Registration Token"));
    EXPECT_FALSE(log.Contains("secret-token-123"));
    EXPECT_TRUE(log.Contains("Received a new message from: news-sender"));
    // Objects in this scene outlive a scene change, so the push manager stays in place when the
    // game loads another scene.
    EXPECT_EQ(push->gameObject().GetScene(), platform::SceneManager::DontDestroyOnLoadScene());
}

}  // namespace
}  // namespace tqv::test
