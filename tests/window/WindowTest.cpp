/*
 * Checks the window from both sides: what it draws from a UI tree, read back through a saved
 * screenshot, and what it passes from SDL events to the engine and the UI. The fixture opens a
 * window on SDL's dummy video driver over a fresh UI tree, and closes it before that tree is torn
 * down. Events are pushed into SDL's queue and take effect when PumpEvents runs, while Input shows
 * them after the next Engine::Step. Failures are checked by return value and by the logged error.
 */
#include "window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DummyWindow.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/UiLayoutTestTree.h"

namespace platform::test {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A difference of up to 3 per channel is accepted, since blending half of 255 may round to 127 or
// 128. The expected list sets how many channels are compared, so the pixel must have at least as
// many.
bool Near(const std::vector<std::uint8_t>& actual, std::vector<int> expected) {
    for (size_t i = 0; i < expected.size(); ++i)
        if (std::abs(actual[i] - expected[i]) > 3)
            return false;
    return true;
}

class WindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Taken before Open, which changes the screen size to 720 by 1280; the closing test
        // compares against it.
        screenBefore = {Screen::Width(), Screen::Height()};
        ASSERT_TRUE(window.Open("tqv test"));
    }
    void TearDown() override {
        window.Close();
        UiTest::TearDown();
    }

    // Must stay above the window, so that the driver is chosen before the window is made and
    // restored after it is gone.
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    Window window;
    Vector2Int screenBefore;
};

TEST(WindowHeadlessTest, WithoutADisplayOpenFailsAndTheWindowDoesNothing) {
    // A plain test without the fixture, whose SetUp would select the dummy driver and insist that
    // opening succeeds.
    ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    Window window;
    EXPECT_FALSE(window.Open("tqv"));
    EXPECT_FALSE(window.IsOpen());
    // Pumping and drawing must be harmless on a window that failed to open. The log is captured
    // only afterwards, so the error found belongs to the screenshot.
    window.PumpEvents();
    window.Draw();
    LogCapture log;
    EXPECT_FALSE(window.SaveScreenshot("shot.png"));
    EXPECT_TRUE(log.ContainsError("Window: no open window"));
}

TEST_F(WindowTest, DrawsTheUiAndSavesTheFrameAsAPortraitScreenshot) {
    GameObject* lobby = MakeCanvas("lobby");
    // Stretched anchors with size zero fill the canvas. The origin is at the bottom left, so the
    // red corner covers 0 to 100 both ways and the pixel at (50, 50) falls inside it.
    MakeNode("background", lobby, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}})
        ->AddComponent<Image>()
        ->color = {0, 0, 1, 1};
    MakeNode("corner", lobby, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {100, 100}})
        ->AddComponent<Image>()
        ->color = {1, 0, 0, 1};
    GameObject* veil = MakeNode("veil", lobby, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}});
    // The group's alpha must reach the image: half of red over blue gives about (128, 0, 128).
    veil->AddComponent<CanvasGroup>()->alpha = 0.5f;
    veil->AddComponent<Image>()->color = {1, 0, 0, 1};
    GameObject* title = MakeNode("title", lobby, {.size = {400, 100}});
    auto* text = title->AddComponent<Text>();
    text->text = "HHHHHHHH";
    text->fontSize = 60;

    window.Draw();
    auto path = std::filesystem::temp_directory_path() / "tqv-window-test.png";
    ASSERT_TRUE(window.SaveScreenshot(path.string()));
    Screenshot shot = ReadScreenshot(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);
    EXPECT_TRUE(Near(shot.ScreenPixel(50, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(shot.ScreenPixel(300, 300), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(shot.ScreenPixel(670, 1230), {128, 0, 128, 255}));  // half-transparent red on blue
    // Checked after the plain colours, so those are tested even on a machine without the font.
    if (!std::filesystem::exists(kFontPath))
        GTEST_SKIP() << "no font to draw texts with";
    // The label is 400 wide and centred on 720, so it spans x from 160 to 560. The blue background
    // has no red, which leaves only the strokes to pass the threshold.
    int lit = 0;
    for (int x = 160; x < 560; ++x)
        lit += shot.ScreenPixel(x, 640)[0] > 200 ? 1 : 0;  // white strokes across the label's middle
    EXPECT_GT(lit, 20);
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenIsReported) {
    window.Draw();
    LogCapture log;
    EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.ContainsError("Window: cannot write '/nonexistent-folder/shot.png'"));
}

TEST_F(WindowTest, ClosingGivesTheScreenSizeBack) {
    EXPECT_EQ((Vector2Int{Screen::Width(), Screen::Height()}), (Vector2Int{720, 1280}));
    window.Close();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ((Vector2Int{Screen::Width(), Screen::Height()}), screenBefore);
}

TEST_F(WindowTest, PointerAndKeyEventsReachTheEngineAndTheUi) {
    GameObject* lobby = MakeCanvas("lobby");
    int clicks = 0;
    MakeButton("btnStart", lobby, &clicks,
               {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {200, 200}});
    auto* name = MakeNode("name", lobby,
                          {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {300, 80}})
                     ->AddComponent<InputField>();

    // The middle of the 200 by 200 button. The click reaches the UI during PumpEvents, before any
    // engine step.
    PushClick({100, 100});
    window.PumpEvents();
    EXPECT_EQ(clicks, 1);
    Engine::Step(0.01f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_NEAR(Input::MousePosition().x, 100, 4);
    EXPECT_NEAR(Input::MousePosition().y, 100, 4);

    // This click lands in the input field, which covers x 420 to 720 and y 1200 to 1280, and gives
    // it the focus that the typed text needs.
    PushClick({600, 1250});
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "Kim", sizeof(typed.text.text));
    SDL_PushEvent(&typed);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    window.PumpEvents();
    EXPECT_EQ(name->GetText(), "Kim");
    Engine::Step(0.01f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    // This window has no close handler, so the request quits directly, but only once the event is
    // pumped.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    EXPECT_FALSE(Engine::QuitRequested());
    window.PumpEvents();
    EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
}  // namespace platform::test
