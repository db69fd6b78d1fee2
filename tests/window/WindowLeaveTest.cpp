// Leaving the game from the window: Escape on the lobby and closing the window ask "UILeave_Desc"
// in the decision popup, whose yes quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "DummyWindow.h"
#include "framework/FrameworkTemplates.h"
#include "framework/LeaveQuestion.h"
#include "framework/LocalizeManager.h"
#include "framework/UIDecisionPopup.h"
#include "framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/UiDriver.h"
#include "screens/lobby/LobbyTemplates.h"
#include "screens/lobby/UISinglePlayLobby.h"
#include "support/EngineFixture.h"
#include "support/FakeHttpClient.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// Both halves of the key press go into the queue, so a single PumpEvents sees the whole press. SDL
// copies an event as it is pushed, which is why the same struct can be changed and pushed again.
void PushEscape() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}

// SDL reports closing the last window as a window event followed by SDL_QUIT, and both are queued
// here. Together they have to count as one request: a quit on the second event would end the game
// before the question could be answered.
void PushWindowClose() {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

class WindowLeaveTest : public EngineFixture {
protected:
    WindowLeaveTest() : EngineFixture("window") {}

    void SetUp() override {
        ResetAll();
        // After the reset, which puts the real client back.
        http.emplace(std::make_shared<FakeHttpClient>());
        window.SetCloseHandler(&LeaveQuestion::OnWindowClose);
        ASSERT_TRUE(window.Open("tqv test"));
    }
    void TearDown() override {
        window.Close();
        ResetAll();
    }
    // The main scene's lobby, open at the bottom of the screens.
    void OpenLobby() {
        // Registration, the group file and the opened loader come before LoadGroup, and the group
        // is loaded before UIManager starts and opens the lobby from it.
        RegisterFrameworkTemplates();
        RegisterLobbyTemplates();
        WriteFile("groups/Template.json", R"({"label": "Template", "assets": [
            {"name": "UIParent", "type": "Template"}, {"name": "UIDecisionPopup", "type": "Template"},
            {"name": "UISinglePlayLobby", "type": "Template"}]})");
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("Template");
        UIManager::Instance().Initialize();
        UIManager::Instance().OpenUI<UISinglePlayLobby>();
        Frame();
    }
    void Frame() {
        // Events are pumped before the step, so input queued by a test is handled within the same
        // frame.
        window.PumpEvents();
        platform::Engine::Step(kFrame);
    }
    static bool Asking() {
        // The popup can carry other questions, so being visible is not enough: its text must also
        // match the localized leave question.
        return platform::UiDriver::IsVisible("UIDecisionPopup") &&
               platform::UiDriver::GetText("UIDecisionPopup/textDesc") ==
                   LocalizeManager::Instance().GetText("UILeave_Desc");
    }
    // Clicks the named button through the window, at its centre.
    void ClickOnScreen(const std::string& path) {
        // The assertion leaves only this helper, not the calling test. The layout is resolved at
        // 720 by 1280, and the click lands at the middle of the button's rectangle; a button
        // without a node in the layout gets no click.
        platform::GameObject* button = platform::UiDriver::Find(path);
        ASSERT_NE(button, nullptr);
        for (const platform::UiNode& node : platform::UiLayout::Resolve({720, 1280}))
            if (node.object == button)
                platform::test::PushClick(
                    {node.rect.x + node.rect.width / 2, node.rect.y + node.rect.height / 2});
        Frame();
    }

    // Declared before the window, so the dummy driver is set before the window exists and is put
    // back only after the window is destroyed.
    platform::test::ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    // The lobby's opening requests stay unanswered, so no failure popup takes the back key.
    std::optional<ScopedHttpClient> http;
    platform::Window window;
};

TEST_F(WindowLeaveTest, EscapeOnTheLobbyAsksAndYesQuits) {
    OpenLobby();
    PushEscape();
    Frame();
    EXPECT_TRUE(Asking());
    EXPECT_TRUE(platform::UiDriver::IsVisible("UISinglePlayLobby")) << "the lobby stays";
    // Asking alone must not quit; only the yes below does.
    EXPECT_FALSE(platform::Engine::QuitRequested());

    ClickOnScreen("UIDecisionPopup/btnOk");
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(WindowLeaveTest, EscapeOnTheQuestionClosesItAndTheGameGoesOn) {
    OpenLobby();
    PushEscape();
    Frame();
    ASSERT_TRUE(Asking());
    // With the question open, the second Escape answers it instead of asking again.
    PushEscape();
    Frame();
    EXPECT_FALSE(platform::UiDriver::IsVisible("UIDecisionPopup"));
    EXPECT_TRUE(platform::UiDriver::IsVisible("UISinglePlayLobby"));
    EXPECT_FALSE(platform::Engine::QuitRequested());
}

TEST_F(WindowLeaveTest, ClosingTheWindowAsksAndClosingItAgainQuits) {
    OpenLobby();
    PushWindowClose();
    Frame();
    EXPECT_TRUE(Asking());
    EXPECT_FALSE(platform::Engine::QuitRequested());

    // The question is still open here, so a second close request counts as yes without any button
    // being clicked.
    PushWindowClose();
    Frame();
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(WindowLeaveTest, BeforeTheScreensExistClosingTheWindowQuitsAtOnce) {
    // OpenLobby is not called, so there is no screen to ask on. No engine step follows either: the
    // quit has to be requested while the events are pumped.
    PushWindowClose();
    window.PumpEvents();
    EXPECT_TRUE(platform::Engine::QuitRequested());
}

}  // namespace
}  // namespace tqv::test
