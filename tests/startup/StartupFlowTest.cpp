/*
 * Drives the loading page through start-up against fake services and a fake game server, and
 * checks when its tasks count as done, what it sends and what it shows on a failure. Tests of the
 * flow arrange services and replies before they load the first scene, then step frames until a
 * condition holds. The sign-in and the asset loading can finish in either order, and the data
 * version request depends on both. Tests that try several failures in a loop reset and register
 * the start-up content again in each pass, so one failure leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StartupFixture.h"
#include "account/LobbyEntry.h"
#include "account/MyPlayer.h"
#include "framework/UIUpdatePopup.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/RequestPackets/Login.h"
#include "platform/EngineLog.h"
#include "platform/ExternalUrl.h"
#include "platform/GameObject.h"

namespace tqv::test {
namespace {

using platform::FakeServices;
using platform::UiDriver;

// A dependency check that answers only when the test says so.
class HeldDependencyCheck : public platform::MobileServicesSdk {
public:
    // Keeps the callback instead of calling it, so the sign-in stays pending until Answer.
    void CheckAndFixDependencies(std::function<void(std::string status)> done) override {
        done_ = std::move(done);
    }
    void Answer(const std::string& status) {
        // The member is emptied before the callback runs. A second Answer then does nothing, and a
        // callback that asks for another check can store its new callback without losing it.
        if (auto done = std::exchange(done_, nullptr))
            done(status);
    }

private:
    std::function<void(std::string)> done_;
};

class StartupFlowTest : public StartupFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: its ResetAll empties the server, so a Login answer
        // given earlier would be lost. A test that calls ResetAll itself drops this answer too.
        StartupFixture::SetUp();
        SkipDownload();
        ReplyPackets::LoginResult login;
        login.ReplyCode = ReplyCode::Success;
        Server().Answer("Login", login);
    }

    static bool InMainScene() { return ActiveSceneName() == StartupScenes::kMainScene; }
};

TEST_F(StartupFlowTest, SignInBeforeTheAssetsSendsTheDataVersionOnceTheAssetsAreDone) {
    Server().Answer("DataVersion", InlineTablesReply());
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AuthInit); }));
    EXPECT_FALSE(page.IsLoadTaskDone(LoadTask::AssetLoading));
    // The sign-in alone must not start the request: this flag stays false until the assets are
    // done as well.
    EXPECT_FALSE(page.StartSendDataVersionPacket());
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AssetLoading); }));
    EXPECT_TRUE(page.StartSendDataVersionPacket());

    ASSERT_TRUE(RunUntil(InMainScene));
    EXPECT_EQ(Server().Count("DataVersion"), 1);
    EXPECT_TRUE(DataManager::Initialized());
}

TEST_F(StartupFlowTest, AssetsBeforeTheSignInSendTheDataVersionFromTheSignIn) {
    auto held = std::make_shared<HeldDependencyCheck>();
    // Replaces the fake after the set-up has installed it and before the scene starts, so the
    // page's check lands here and the assets are sure to finish first.
    platform::Services::Current().mobileSdk = held;
    Server().Answer("DataVersion", InlineTablesReply());
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AssetLoading); }));
    // The extra frames give a request sent too early time to reach the server; without them the
    // zero below could merely have been read too soon.
    Frames(30);
    EXPECT_FALSE(page.StartSendDataVersionPacket());
    EXPECT_EQ(Server().Count("DataVersion"), 0);

    held->Answer("available");
    ASSERT_TRUE(RunUntil(InMainScene));
    EXPECT_EQ(Server().Count("DataVersion"), 1);
}

TEST_F(StartupFlowTest, ATaskReportedAgainCountsOnceAndTheFourthDistinctTaskLoadsTheMainScene) {
    // An empty main scene stands in for the registered one, so arriving there starts no login.
    platform::SceneManager::Register(StartupScenes::kMainScene, [](platform::Scene&) {});
    platform::GameObject* object = platform::GameObject::Create("page");
    object->SetActive(false);
    auto* page = object->AddComponent<LoadingPage>();
    // Five reports name three distinct tasks. A plain counter would reach four at
    // EngineServiceInit and leave too early; counted by task, the page still lacks DataInit.
    for (LoadTask task : {LoadTask::AssetLoading, LoadTask::AuthInit, LoadTask::AssetLoading,
                          LoadTask::EngineServiceInit, LoadTask::AuthInit})
        page->SetLoadTaskDoneAndTryToExit(task);
    Frames(10);
    EXPECT_FALSE(page->IsLoadTaskAllDone());
    EXPECT_FALSE(InMainScene());

    page->SetLoadTaskDoneAndTryToExit(LoadTask::DataInit);
    EXPECT_TRUE(page->IsLoadTaskAllDone());
    EXPECT_TRUE(RunUntil(InMainScene));
}

// The whole road: sign-in, tables inline, main scene, login; a later visit opens the lobby at once.
TEST_F(StartupFlowTest, TheMainSceneLogsInOnceAndALaterVisitOpensTheLobbyAtOnce) {
    // Capturing starts before the first scene, so the search for private values below covers the
    // whole sign-in.
    platform::LogCapture log;
    // Stored before the flow starts, and expected back as the UniqueId of the login request.
    platform::KeyValueStore::SetString("UserUniqueId", "unique-7");
    int lobbyOpened = 0;
    DummyLobbyMainPanel::SetLobbyOpener([&lobbyOpened] { ++lobbyOpened; });
    Server().Answer("DataVersion", InlineTablesReply());
    StartFirstScene();
    // Waits for the request to reach the server, not for its reply to be handled.
    ASSERT_TRUE(RunUntil([] { return Server().Count("Login") == 1; }));

    auto request = Server().LastRequest("Login");
    // The raw pointer borrows from request, which has to stay in scope while the fields are read.
    auto* login = dynamic_cast<RequestPackets::Login*>(request.get());
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->KeyAdd);
    EXPECT_EQ(login->HashId, "fake-user-id");
    EXPECT_EQ(login->UniqueId, "unique-7");
    EXPECT_EQ(login->LoginType, LoginType::Normal);
    EXPECT_TRUE(MyPlayer::Instance().IsInitialized());
    EXPECT_EQ(SoundManager::CurBgmKey(), "BGM_Lobby");
    EXPECT_NE(UIManager::GetDummyLobbyMainPanel<LobbyEntry>(), nullptr);
    EXPECT_EQ(lobbyOpened, 0) << "the first visit waits for the login reply";

    const auto& analytics = FakeServices::Analytics();
    EXPECT_EQ(analytics.Count("funnel_01_app_launch"), 1);
    ASSERT_NE(analytics.Last("funnel_02_social_login_start"), nullptr);
    EXPECT_EQ(analytics.Last("funnel_02_social_login_start")->Value("DependencyStatus"), "available");
    ASSERT_NE(analytics.Last("funnel_03_social_login_end"), nullptr);
    EXPECT_EQ(analytics.Last("funnel_03_social_login_end")->Value("success"), "True");
    // Neither the user id nor the server auth code may appear in a log line, although the id was
    // just sent as HashId.
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("fake-user-id"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("fake-server-auth-code"), std::string::npos) << line.text;
    }

    // On the second visit the player is already initialized, so the lobby opens without another
    // login. The further frames would let a repeated request show up in the count.
    AssetManager::Instance().LoadScene(StartupScenes::kMainScene);
    ASSERT_TRUE(RunUntil([&lobbyOpened] { return lobbyOpened == 1; }));
    Frames(30);
    EXPECT_EQ(Server().Count("Login"), 1);
}

TEST_F(StartupFlowTest, AResetForgetsTheInstalledLobbyScreen) {
    int lobbyOpened = 0;
    DummyLobbyMainPanel::SetLobbyOpener([&lobbyOpened] { ++lobbyOpened; });
    // The opener is shared by all panels and holds a reference to a local variable. If it outlived
    // its test, a later click would write to a variable that is gone.
    ResetAll();
    platform::LogCapture log;
    platform::GameObject::Create("DummyLobbyMainPanel")
        ->AddComponent<DummyLobbyMainPanel>()
        ->OnLoginButtonClicked();
    EXPECT_EQ(lobbyOpened, 0);
    EXPECT_TRUE(log.Contains("DummyLobbyMainPanel: no lobby screen is installed"));
}

// A refusal by the game services does not stop start-up: the sign-in task still completes, but no
// code reaches the auth service and the analytics event records the failure.
TEST_F(StartupFlowTest, ARefusedGameServicesSignInGoesOnWithAnEmptyUserId) {
    FakeServices::GameServices().SetResult(false, "refused");
    StartFirstScene();
    WaitForPage();
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AuthInit); }));
    EXPECT_EQ(ApiNetworkManager::Instance().UserHashId(), "");
    EXPECT_TRUE(FakeServices::Auth().Codes().empty());
    EXPECT_EQ(FakeServices::Analytics().Last("funnel_03_social_login_end")->Value("success"), "False");
}

// One way for the sign-in to fail: arrange sets up the fakes, and shown is a part of the text the
// page must display.
struct SignInFailure {
    const char* name;
    std::function<void()> arrange;
    const char* shown;
};

TEST_F(StartupFlowTest, ASignInThatCannotGoOnIsShownAndItsRetrySignsIn) {
    const SignInFailure failures[] = {
        {"cancelled", [] { FakeServices::Auth().SetResult(platform::AuthService::Result::Cancelled, ""); },
         "canceled"},
        {"failed",
         [] { FakeServices::Auth().SetResult(platform::AuthService::Result::Failed, "no network"); },
         "no network"},
        {"dependencies", [] { FakeServices::MobileSdk().SetStatus("unavailable"); }, "unavailable"},
    };
    for (const SignInFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        ResetAll();
        RegisterStartupContent();
        // Has to follow ResetAll, which installs new fakes and would undo the arranged failure.
        failure.arrange();
        StartFirstScene();
        LoadingPage& page = WaitForPage();
        ASSERT_TRUE(RunUntil([&] { return !page.FailureMessage().empty(); }));
        // The failure must last until the player acts, so the page gets time to go on by mistake.
        Frames(30);
        EXPECT_FALSE(page.IsLoadTaskDone(LoadTask::AuthInit));
        EXPECT_NE(Text("LoadingPage/textLoading").find(failure.shown), std::string::npos)
            << Text("LoadingPage/textLoading");
        EXPECT_TRUE(UiDriver::IsVisible("LoadingPage/btnOk"));

        // Both fakes are repaired whichever one failed, so the same retry serves all cases. The
        // new id "user-2" shows that the result comes from the second attempt.
        FakeServices::Auth().SetResult(platform::AuthService::Result::Succeeded, "user-2");
        FakeServices::MobileSdk().SetStatus("available");
        ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
        ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AuthInit); }));
        EXPECT_EQ(ApiNetworkManager::Instance().UserHashId(), "user-2");
        EXPECT_EQ(FakeServices::Push().Initializations(), 1) << "push messaging starts once";
    }
}

// One reply that yields no tables, with updatePopup telling whether the page should also offer an
// update. It does for a successful reply without usable tables, but not for a refused request.
struct DataVersionFailure {
    const char* name;
    std::vector<std::pair<std::string, Bytes>> bundle;
    std::string version;
    ReplyCode code;
    bool updatePopup;
};

// Neither tables nor a version, a version whose tables cannot be fetched, a refused request.
TEST_F(StartupFlowTest, ADataVersionReplyThatGivesNoTablesIsShownAndItsRetryAsksAgain) {
    const DataVersionFailure failures[] = {
        {"nothing", {}, "", ReplyCode::Success, true},
        {"unfetchable version", {}, "v1", ReplyCode::Success, true},
        {"refused", {}, "", ReplyCode::FailedServerError, false},
    };
    for (const DataVersionFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        ResetAll();
        RegisterStartupContent();
        ReplyPackets::DataVersionResult reply;
        reply.DataBytes = failure.bundle;
        reply.Version = failure.version;
        reply.ReplyCode = failure.code;
        Server().Answer("DataVersion", reply);
        // Created anew in each pass, so the list compared below holds just this pass's click.
        platform::ExternalUrlRecorder opened;
        StartFirstScene();
        LoadingPage& page = WaitForPage();
        ASSERT_TRUE(RunUntil([&] { return !page.FailureMessage().empty(); }));
        Frames(30);
        EXPECT_FALSE(page.IsLoadTaskDone(LoadTask::DataInit));
        EXPECT_FALSE(InMainScene());
        EXPECT_EQ(UiDriver::IsVisible("UIUpdatePopup"), failure.updatePopup);
        if (failure.updatePopup) {
            ASSERT_TRUE(UiDriver::Click("UIUpdatePopup/btnUpdate"));
            EXPECT_EQ(opened.Opened(), std::vector<std::string>{"https://tqv.example/store"});
        }

        ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
        // The server still has the same failing reply, so the test waits for the second request
        // and not for a successful start.
        EXPECT_TRUE(RunUntil([] { return Server().Count("DataVersion") == 2; }));
    }
}

}  // namespace
}  // namespace tqv::test
