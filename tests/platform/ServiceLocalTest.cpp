/*
 * Tests the local services, which keep their data in files under a store folder. Answers to
 * requests arrive on a later engine frame, while analytics lines are written during the call.
 * Tests therefore step the engine before reading an answer, then check the files for content,
 * permissions and recovery from damage. The sign-in tests use a new service instance for each
 * attempt, so an id that stays the same must have come from disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

#include "StoreDataFolder.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/FakeServices.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalAuthService.h"
#include "platform/LocalRewardedAds.h"
#include "platform/LocalServices.h"
#include "platform/WallClock.h"
#include "support/ScopedGlobals.h"

using namespace platform;

namespace {

// Accepts exactly 32 lowercase hex digits, 32 x 4 = 128 bits. regex_match has to cover the whole
// text, so a trailing newline or an uppercase digit fails.
bool IsHex128(const std::string& text) {
    return std::regex_match(text, std::regex("[0-9a-f]{32}"));
}

// Keeps only the permission bits, dropping the file type. A path that can't be read gives 0, which
// matches none of the expected modes, so a missing file fails the check.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Returns the lines without their newlines; a last line lacking one still counts. A file that
// can't be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One sign-in answer. The result stays empty until the callback runs; text holds the account id on
// success and an error message on failure.
struct SignIn {
    std::optional<AuthService::Result> result;
    std::string text;
};

// Runs each test with the local services installed and a store folder of its own. As a member, the
// folder exists before SetUp and outlasts TearDown.
class ServiceLocalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Services::InstallLocal();
    }
    void TearDown() override { Engine::Reset(); }

    // Signs in with a new service instance, as a later run of the game would.
    SignIn SignInOnce(const std::string& code) {
        SignIn signIn;
        // This pointer keeps the service alive across the step, so that its answer can still be
        // delivered.
        auto auth = std::make_shared<LocalAuthService>();
        auth->SignInWithCode(code, [&](AuthService::Result result, std::string text) {
            signIn.result = result;
            signIn.text = std::move(text);
        });
        EXPECT_FALSE(signIn.result.has_value()) << "answered before a later frame";
        Engine::Step(1.0f / 60);
        return signIn;
    }

    // Asks for the folder on each call instead of caching it, because a test may switch folders
    // midway.
    std::filesystem::path UserIdFile() const { return folder_.Path() / "auth" / "user-id"; }

    StoreDataFolder folder_;
};

TEST_F(ServiceLocalTest, StartUpServicesAnswerOnALaterFrame) {
    auto& services = Services::Current();
    std::string status;
    std::optional<bool> engineOk;
    std::optional<bool> adsOk;
    std::string token;
    services.mobileSdk->CheckAndFixDependencies([&](std::string answer) { status = std::move(answer); });
    services.engineServices->Initialize("production", [&](bool ok, std::string) { engineOk = ok; });
    services.ads->Initialize([&](bool ok) { adsOk = ok; });
    // No message handler is given; the token must arrive regardless.
    services.push->Initialize([&](std::string answer) { token = std::move(answer); }, nullptr);
    EXPECT_TRUE(status.empty());
    EXPECT_FALSE(engineOk.has_value());

    Engine::Step(1.0f / 60);

    EXPECT_EQ(status, "available");
    EXPECT_EQ(engineOk, true);
    EXPECT_EQ(adsOk, true);
    EXPECT_FALSE(token.empty());
}

TEST_F(ServiceLocalTest, GameServicesSignInGivesAFreshCodeEachTime) {
    auto& signIn = *Services::Current().gameServices;
    std::vector<std::string> codes;
    for (int i = 0; i < 2; ++i) {
        std::optional<bool> ok;
        signIn.Authenticate([&](bool answer, std::string) { ok = answer; });
        Engine::Step(1.0f / 60);
        EXPECT_EQ(ok, true);
        codes.push_back(signIn.ServerAuthCode());
        EXPECT_TRUE(IsHex128(codes.back())) << codes.back();
    }
    EXPECT_NE(codes[0], codes[1]);
}

TEST_F(ServiceLocalTest, AccountIdIsMadeOnceAndKeptPrivate) {
    platform::LogCapture log;
    SignIn first = SignInOnce("code-one");
    // A different code with the same stored data must give the same id, so the id can't be derived
    // from the code.
    SignIn returning = SignInOnce("code-two");

    // Stops on failure, since the text would then be an error message and the comparisons below
    // would mean nothing.
    ASSERT_EQ(first.result, AuthService::Result::Succeeded) << first.text;
    EXPECT_TRUE(IsHex128(first.text)) << first.text;
    EXPECT_EQ(returning.result, AuthService::Result::Succeeded);
    EXPECT_EQ(returning.text, first.text);
    EXPECT_EQ(ModeOf(UserIdFile()), 0600u);
    EXPECT_EQ(ModeOf(UserIdFile().parent_path()), 0700u);
    // Neither the account id nor the sign-in code may reach the log, whatever the level of the
    // line.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(first.text), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("code-one"), std::string::npos) << line.text;
    }

    // A different data folder stands for a different user, so a new id is expected.
    folder_.Use(folder_.Root() / "another-user");
    SignIn other = SignInOnce("code-three");
    EXPECT_EQ(other.result, AuthService::Result::Succeeded);
    EXPECT_TRUE(IsHex128(other.text));
    EXPECT_NE(other.text, first.text);
}

TEST_F(ServiceLocalTest, EmptyCodeFailsWithoutMakingAnAccount) {
    SignIn signIn = SignInOnce("");
    EXPECT_EQ(signIn.result, AuthService::Result::Failed);
    EXPECT_FALSE(signIn.text.empty());
    EXPECT_FALSE(std::filesystem::exists(UserIdFile()));
}

TEST_F(ServiceLocalTest, DamagedAccountIdIsKeptAsideAndReplaced) {
    // An ofstream doesn't create folders, so the parent must exist before the file is written.
    std::filesystem::create_directories(UserIdFile().parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // sign-in reads it.
    std::ofstream(UserIdFile()) << "not an id";
    platform::LogCapture log;

    SignIn signIn = SignInOnce("code");

    EXPECT_EQ(signIn.result, AuthService::Result::Succeeded);
    EXPECT_TRUE(IsHex128(signIn.text));
    EXPECT_TRUE(log.ContainsError("damaged"));
    // The unreadable content is preserved under another name, and the next sign-in finds the
    // replacement id.
    EXPECT_EQ(Lines(folder_.Path() / "auth" / "user-id.bad"), std::vector<std::string>{"not an id"});
    EXPECT_EQ(SignInOnce("code").text, signIn.text);
}

TEST_F(ServiceLocalTest, AFileWhereTheAccountFolderBelongsIsReplacedByTheFolder) {
    std::filesystem::create_directories(folder_.Path());
    // A plain file now occupies the name the service needs for its folder, so no id can be stored
    // until it is out of the way.
    std::ofstream(folder_.Path() / "auth") << "stray";
    platform::LogCapture log;

    SignIn signIn = SignInOnce("code");

    ASSERT_EQ(signIn.result, AuthService::Result::Succeeded) << signIn.text;
    EXPECT_TRUE(log.Contains("account folder"));
    EXPECT_TRUE(IsHex128(signIn.text));
    EXPECT_EQ(ModeOf(UserIdFile().parent_path()), 0700u);
    // The file holds the id as its single line and nothing else.
    EXPECT_EQ(Lines(UserIdFile()), std::vector<std::string>{signIn.text});
    EXPECT_EQ(SignInOnce("code").text, signIn.text);
}

TEST_F(ServiceLocalTest, AdsFillThenRewardOnceEachLoad) {
    auto ads = std::make_shared<LocalRewardedAds>();
    std::optional<bool> loaded;
    ads->Load("reward-unit", [&](bool ok, std::string) { loaded = ok; });
    EXPECT_FALSE(ads->IsLoaded("reward-unit"));
    Engine::Step(1.0f / 60);
    EXPECT_EQ(loaded, true);
    EXPECT_TRUE(ads->IsLoaded("reward-unit"));

    std::vector<std::string> events;
    auto record = [&]() -> RewardedAds::ShowEvents {
        return {[&](std::string message) { events.push_back("failed: " + message); },
                [&](int amount, std::string type) { events.push_back(std::to_string(amount) + " " + type); },
                [&] { events.push_back("closed"); }};
    };
    ads->Show("reward-unit", record());
    EXPECT_TRUE(events.empty());
    Engine::Step(1.0f / 60);
    // The order matters: the reward is reported before the close.
    EXPECT_EQ(events, (std::vector<std::string>{std::to_string(LocalRewardedAds::kRewardAmount) + " " +
                                                    LocalRewardedAds::kRewardType,
                                                "closed"}));
    EXPECT_FALSE(ads->IsLoaded("reward-unit"));

    // The first Show used up the load, so a second one without a new Load must fail.
    ads->Show("reward-unit", record());
    Engine::Step(1.0f / 60);
    EXPECT_EQ(events.back(), "failed: no ad loaded for unit reward-unit");
}

TEST_F(ServiceLocalTest, AnalyticsAppendsOneJsonLinePerEvent) {
    using namespace std::chrono;
    // A fixed clock makes the time stamp predictable: 2024-05-01 plus 12:34:56.789 must appear as
    // "2024-05-01T12:34:56.789Z".
    const tqv::test::ScopedWallClock fixedClock(
        std::make_shared<FixedWallClock>(SystemTime(sys_days(2024y / 5 / 1) + 12h + 34min + 56s + 789ms)));
    LocalAnalytics analytics;
    analytics.LogEvent("funnel_01_app_launch", {});
    analytics.LogEvent(
        "funnel_08_ingame_end",
        {{"chapter", "3"}, {"EndGameState", "Clear"}, {"chapter", "4"}, {"note", "a \"quoted\"\nline"}});

    // Read without stepping the engine, so both events must already be on disk when LogEvent
    // returns.
    auto lines = Lines(folder_.Path() / "analytics.jsonl");
    // The note value contains a newline, yet two events must give two lines; it has to be escaped
    // inside the JSON text.
    ASSERT_EQ(lines.size(), 2u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["time"], "2024-05-01T12:34:56.789Z");
    EXPECT_EQ(first["event"], "funnel_01_app_launch");
    EXPECT_EQ(first["params"], nlohmann::json::array());
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "funnel_08_ingame_end");
    // Parameters are stored as an array of pairs, since an object would merge the two "chapter"
    // entries and lose their order. In the raw literals, \" and \n reach the JSON parser as
    // escapes.
    EXPECT_EQ(second["params"],
              nlohmann::json::parse(R"([["chapter","3"],["EndGameState","Clear"],["chapter","4"],)"
                                    R"(["note","a \"quoted\"\nline"]])"));
    EXPECT_EQ(ModeOf(folder_.Path() / "analytics.jsonl"), 0600u);
}

TEST_F(ServiceLocalTest, VibrationIsCounted) {
    LocalVibration vibration;
    vibration.Vibrate(50);
    vibration.Vibrate(50);
    EXPECT_EQ(vibration.Count(), 2);
}

TEST_F(ServiceLocalTest, InstalledSetsAreLocalOrFake) {
    Services::InstallFakes();
    // The cast gives null unless the installed object really has that type, so this tells the fake
    // set from the local one.
    EXPECT_NE(std::dynamic_pointer_cast<FakeAuthService>(Services::Current().auth), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<FakeAnalytics>(Services::Current().analytics), nullptr);
    Services::InstallLocal();
    EXPECT_NE(std::dynamic_pointer_cast<LocalAuthService>(Services::Current().auth), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LocalVibration>(Services::Current().vibration), nullptr);
}

TEST_F(ServiceLocalTest, AReplacedServiceDropsItsAnswer) {
    bool answered = false;
    Services::Current().mobileSdk->CheckAndFixDependencies([&](std::string) { answered = true; });
    // Replaces the service while its answer is still pending. The callback must not run
    // afterwards, even though the engine goes on running.
    Services::InstallFakes();
    Engine::Run(3);
    EXPECT_FALSE(answered);
}

}  // namespace
