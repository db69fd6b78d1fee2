/*
 * Covers a server that answers the login successfully but with a reply of a different class. SetUp
 * prepares that answer and starts the first scene, after which each test builds its own session
 * over it. One runs unattended through the headless loop; the other steps frames as a player would
 * see them and presses the button. Both must show the same failure, start no run and log nobody
 * in.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include "StartupFixture.h"
#include "account/MyPlayer.h"
#include "account/ReplyPacketHandler.h"
#include "app/AppOptions.h"
#include "app/HeadlessLoop.h"
#include "app/StartupSession.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

using platform::UiDriver;

constexpr const char* kFailure = "the reply to Login is a GameStartResult";

// The server answers the login with the reply of a run.
class LoginAnsweredWithAnotherClassTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ReplyPacketHandler::Install();
        SkipDownload();
        Server().Answer("DataVersion", InlineTablesReply());
        ReplyPackets::GameStartResult start;
        // The code says success, so the class of the reply is the only thing that can make the
        // login fail.
        start.ReplyCode = ReplyCode::Success;
        Server().Answer("Login", start);
        StartFirstScene();
    }

    // Runs the session's frames until the condition holds or the run is over; whether it held.
    bool RunSessionUntil(app::StartupSession& session, const std::function<bool()>& condition) {
        // Limited by real time and not by a frame count, because the server's replies are handled
        // on worker threads and frames may pass faster than those get their turn.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && !over_) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            platform::Engine::Step(1.0f / 60);
            // AfterFrame returns false once the run has ended. The member remembers that across
            // calls, so a finished session is not stepped again.
            over_ = !session.AfterFrame();
        }
        // Asked once more, because the condition may come true in the very frame that ends the
        // run.
        return condition();
    }

    bool Printed(const std::string& line) const {
        return out_.str().find(std::string("[start-up] ") + line + "\n") != std::string::npos;
    }

    // The reply belongs to the start of a run, so acting on it could show up either as a GameStart
    // request or as a login.
    static bool NoRunStartedAndNobodyLoggedIn() {
        return Server().Count("GameStart") == 0 && !MyPlayer::Instance().IsLogin();
    }

    // As a member it exists before SetUp, so it also catches what is logged while the first scene
    // starts.
    platform::LogCapture log_;
    std::ostringstream out_;
    bool over_ = false;
};

TEST_F(LoginAnsweredWithAnotherClassTest, AnUnattendedRunShowsTheFailureAndEndsWithExitCodeOne) {
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    app::StartupSession session(options, false, out_);

    // Autoplay closes the warning by itself, so the loop returns without any press from the test.
    EXPECT_EQ(app::HeadlessLoop::Run(session), 1) << out_.str();
    EXPECT_TRUE(log_.ContainsError("GameStartResult IS NOT LoginResult"));
    EXPECT_TRUE(Printed(std::string("UIWarning: ") + kFailure)) << out_.str();
    EXPECT_TRUE(Printed(std::string("failed: ") + kFailure)) << out_.str();
    EXPECT_TRUE(NoRunStartedAndNobodyLoggedIn());
}

TEST_F(LoginAnsweredWithAnotherClassTest, APlayerReadsTheFailureAndItsButtonClosesTheGame) {
    const app::AppOptions options;
    app::StartupSession session(options, true, out_);
    ASSERT_TRUE(RunSessionUntil(session, [] { return UiDriver::IsVisible("UIWarning"); })) << out_.str();
    EXPECT_EQ(Text("UIWarning/textMsg"), kFailure);
    EXPECT_TRUE(Printed(std::string("failed: ") + kFailure)) << out_.str();
    // The failure is already printed, yet without autoplay the game must stay open until the
    // warning has been read.
    EXPECT_FALSE(platform::Engine::QuitRequested()) << "the game waits for the player";
    EXPECT_TRUE(NoRunStartedAndNobodyLoggedIn());

    ASSERT_TRUE(UiDriver::Click("UIWarning/btnOk"));
    // Stepping goes on after the click, since the session notices the end only in AfterFrame.
    EXPECT_TRUE(RunSessionUntil(session, [this] { return over_; }));
    EXPECT_TRUE(platform::Engine::QuitRequested());
    EXPECT_TRUE(Printed("quit")) << out_.str();
    // Closing by the button is an orderly quit, but the failure before it still decides the exit
    // code.
    EXPECT_EQ(session.ExitCode(), 1);
}

}  // namespace
}  // namespace tqv::test
