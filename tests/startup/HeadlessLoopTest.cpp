/*
 * Runs the whole start-up without a window and judges it by exit code and printed lines. Each test
 * prepares the server's answers and the asset loader, then lets the loop drive a session until it
 * logs in, fails or reaches its frame limit. The options are read when RunHeadless builds the
 * session, so a test has to change them before that call. Output is collected in a string stream,
 * which also serves as the message when a check fails.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "StartupFixture.h"
#include "account/ReplyPacketHandler.h"
#include "app/AppOptions.h"
#include "app/HeadlessLoop.h"
#include "app/StartupSession.h"
#include "packets/ReplyPackets/AgreeTermsResult.h"
#include "packets/ReplyPackets/LoginResult.h"

namespace tqv::test {
namespace {

using app::AppOptions;

class HeadlessLoopTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The defaults for this group of tests; the frame limit test switches autoplay off again.
        options_.headless = true;
        options_.autoplay = true;
    }

    int RunHeadless() {
        StartFirstScene();
        app::StartupSession session(options_, false, out_);
        return app::HeadlessLoop::Run(session);
    }

    bool Printed(const std::string& line) const {
        // Matches a complete line, from its prefix to the line break. Lines that end in a varying
        // time are therefore searched for directly in the output.
        return out_.str().find(std::string("[start-up] ") + line + "\n") != std::string::npos;
    }

    // A new account: the terms are still to be agreed.
    static void AnswerLoginOfANewAccount() {
        const auto now = std::chrono::system_clock::now();
        ReplyPackets::LoginResult login;
        login.ReplyCode = ReplyCode::Success;
        login.PlayerSpec.emplace();
        login.PlayerSpec->GameApiJwtToken = "token-1";
        // The token expires a day ahead, so it cannot run out during the test, and the reply to
        // the terms repeats the same expiry.
        login.PlayerSpec->GameApiJwtTokenExpireTime = DateTime::FromSystemTime(now + std::chrono::hours(24));
        login.PlayerSpec->LastPingAt = DateTime::FromSystemTime(now);
        login.PlayerSpec->UniqueId = "unique-1";
        Server().Answer("Login", login);
        // Agreeing brings a second token, so the run needs this answer as well before it counts as
        // logged in.
        ReplyPackets::AgreeTermsResult terms;
        terms.ReplyCode = ReplyCode::Success;
        terms.JwtToken = "token-2";
        terms.ExpireTime = login.PlayerSpec->GameApiJwtTokenExpireTime;
        Server().Answer("AgreeTerms", terms);
    }

    AppOptions options_;
    std::ostringstream out_;
};

// Follows the longest path: autoplay has to press the download button, accept the terms popup and
// send AgreeTerms exactly once. The unique id from the login reply must end up in the key-value
// store.
TEST_F(HeadlessLoopTest, AutoplayConfirmsTheDownloadAgreesToTheTermsAndEndsWellOnceLoggedIn) {
    ReplyPacketHandler::Install();
    Server().Answer("DataVersion", InlineTablesReply());
    AnswerLoginOfANewAccount();
    EXPECT_EQ(RunHeadless(), 0) << out_.str();
    EXPECT_EQ(Server().Count("AgreeTerms"), 1);
    EXPECT_EQ(platform::KeyValueStore::GetString("UserUniqueId"), "unique-1");
    EXPECT_TRUE(Printed("scene TQVLoadingScene")) << out_.str();
    EXPECT_TRUE(Printed("Download : 1.5 KB")) << out_.str();
    EXPECT_TRUE(Printed("Loading Data...")) << out_.str();
    EXPECT_NE(out_.str().find("[start-up] Template Load Complete At "), std::string::npos) << out_.str();
    EXPECT_TRUE(Printed("progress 100%")) << out_.str();
    EXPECT_TRUE(Printed("Loading Complete!")) << out_.str();
    EXPECT_TRUE(Printed("task AuthInit done")) << out_.str();
    EXPECT_TRUE(Printed("data version requested")) << out_.str();
    EXPECT_TRUE(Printed("scene TQVMainScene")) << out_.str();
    EXPECT_TRUE(Printed("UIPrivacyPopup: Please read and agree to the terms to continue.")) << out_.str();
    EXPECT_TRUE(Printed("done: logged in")) << out_.str();
}

TEST_F(HeadlessLoopTest, AFailedStepEndsAnUnattendedRunWithExitCodeOne) {
    SkipDownload();
    // Image comes fourth in the loading order, so the run fails partway. Autoplay must end it
    // then, not press Retry without end.
    platform::AssetLoader::FailLabel("Image");
    EXPECT_EQ(RunHeadless(), 1);
    EXPECT_TRUE(Printed("failed: Loading Image failed!")) << out_.str();
}

TEST_F(HeadlessLoopTest, AWarningThatClosesTheGameEndsWithExitCodeOne) {
    SkipDownload();
    // Only the data version is answered. The fake server replies 404 to a request it has no answer
    // for, so the login that follows brings up the warning.
    Server().Answer("DataVersion", InlineTablesReply());
    EXPECT_EQ(RunHeadless(), 1) << "the login is answered with HTTP 404";
    EXPECT_TRUE(Printed("UIWarning: Code : 404, Message : HTTP STATUS 404")) << out_.str();
    EXPECT_NE(out_.str().find("failed: the game closed after the warning"), std::string::npos) << out_.str();
}

// No one presses the download button here, and reaching the frame limit still counts as success,
// however far start-up has come.
TEST_F(HeadlessLoopTest, FramesEndTheRunWell) {
    options_.autoplay = false;
    options_.frames = 20;
    EXPECT_EQ(RunHeadless(), 0);
    EXPECT_TRUE(Printed("stopped after 20 frames")) << out_.str();
}

}  // namespace
}  // namespace tqv::test
