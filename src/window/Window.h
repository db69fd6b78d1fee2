#pragma once
// The game's window (SDL2): draws the loaded scenes' UI each frame and turns the player's mouse,
// keyboard and window events into engine input and UI actions. Nothing else depends on it; without
// a display the game runs headless.
//
// The picture is drawn at a fixed portrait logical size into an off-screen frame, which is scaled
// to fit the window (letterboxed) when shown; screenshots are taken from that frame, so they do not
// depend on the window's size. Pointer positions reach the engine in the same logical space:
// origin at the bottom-left corner, y up (see UiLayout).
//
// The main loop: Open once, then per frame PumpEvents, Engine::Step, Draw; until
// Engine::QuitRequested (closing the window asks the close handler, see SetCloseHandler).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/UiLayout.h"
#include "platform/UiPointer.h"
#include "window/UiPainter.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class WindowInput;
class WindowText;
class WorldPainter;

class Window {
public:
    static constexpr int kLogicalWidth = 720;
    static constexpr int kLogicalHeight = 1280;

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when there is no display ($DISPLAY and $WAYLAND_DISPLAY unset, or SDL video fails to
    // start). An explicit $SDL_VIDEODRIVER is left to SDL to judge: "dummy" gives off-screen frames
    // and screenshots without a display. While open, the engine's Screen size is the logical size.
    bool Open(const std::string& title);
    bool IsOpen() const { return window_ != nullptr; }
    void Close();

    // Queues the pending window events as engine input, acts on the UI under the pointer (hover,
    // press, click) and types into the focused input field (see WindowInput); closing the window
    // calls the close handler, or Engine::RequestQuit without one.
    void PumpEvents();
    void SetCloseHandler(std::function<void()> handler);
    // Draws the world through the main camera, the UI of the loaded scenes over it, and shows it.
    void Draw();
    // Writes the last drawn frame as a PNG of the logical size (SDL2_image); false (logged) when it
    // cannot.
    bool SaveScreenshot(const std::string& path);

private:
    Vector2 ToScreen(int windowX, int windowY) const;
    SDL_Rect ToWindow(const Rect& screen) const;
    const std::vector<UiNode>& Layout();
    void Render();
    void RenderWorld();

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    std::unique_ptr<WindowText> text_;
    std::unique_ptr<WorldPainter> world_;
    UiPointer pointer_;
    std::unique_ptr<WindowInput> input_;
    std::function<void()> closeHandler_;
    Vector2Int screenBefore_{};
    // Kept between frames so that a steady frame reuses their storage.
    std::vector<UiNode> nodes_;
    std::vector<UiDrawCommand> commands_;
};

}  // namespace platform
