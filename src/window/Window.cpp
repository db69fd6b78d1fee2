#include "window/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Camera.h"
#include "platform/EngineLog.h"
#include "platform/Screen.h"
#include "window/PaintColor.h"
#include "window/WindowInput.h"
#include "window/WindowText.h"
#include "window/WorldPainter.h"

namespace platform {
namespace {

constexpr Vector2 kLogicalSize{Window::kLogicalWidth, Window::kLogicalHeight};
constexpr SDL_Color kBackground{24, 24, 30, 255};
// The first window takes at most this share of the usable desktop.
constexpr float kDesktopShare = 0.9f;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool HasDisplay() {
    return IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// The logical frame scaled to fit an area of the given size, centred.
SDL_Rect FitInto(int width, int height) {
    float scale = std::min(width / kLogicalSize.x, height / kLogicalSize.y);
    int w = static_cast<int>(kLogicalSize.x * scale);
    int h = static_cast<int>(kLogicalSize.y * scale);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

SDL_Point FirstWindowSize() {
    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min(
            {1.0f, kDesktopShare * usable.w / kLogicalSize.x, kDesktopShare * usable.h / kLogicalSize.y});
    return {static_cast<int>(kLogicalSize.x * scale), static_cast<int>(kLogicalSize.y * scale)};
}

// Screen space has y up; SDL's has y down.
SDL_FRect ToRender(const Rect& rect) {
    return {rect.x, kLogicalSize.y - (rect.y + rect.height), rect.width, rect.height};
}

}  // namespace

Window::Window() = default;

Window::~Window() {
    Close();
}

bool Window::Open(const std::string& title) {
    if (IsOpen())
        return true;
    if (!HasDisplay()) {
        EngineLog::Info("Window: no display; running headless");
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        EngineLog::Warning(std::string("Window: no video (") + SDL_GetError() + "); running headless");
        return false;
    }
    videoStarted_ = true;
    SDL_Point size = FirstWindowSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer_)
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kLogicalWidth,
                                   kLogicalHeight);
    if (!frame_) {
        EngineLog::Warning(std::string("Window: cannot open (") + SDL_GetError() + "); running headless");
        Close();
        return false;
    }
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<WindowText>(renderer_);
    world_ = std::make_unique<WorldPainter>();
    input_ = std::make_unique<WindowInput>(
        window_, pointer_, [this]() -> const std::vector<UiNode>& { return Layout(); },
        [this](int x, int y) { return ToScreen(x, y); }, [this](const Rect& rect) { return ToWindow(rect); });
    input_->SetCloseHandler(closeHandler_);
    screenBefore_ = {Screen::Width(), Screen::Height()};
    Screen::SetSize(kLogicalWidth, kLogicalHeight);
    Render();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    EngineLog::Info(std::string("Window: open (video ") + SDL_GetCurrentVideoDriver() + ", renderer " +
                    info.name + ")");
    return true;
}

void Window::Close() {
    if (frame_)
        Screen::SetSize(screenBefore_.x, screenBefore_.y);
    text_.reset();
    world_.reset();
    input_.reset();
    if (frame_)
        SDL_DestroyTexture(frame_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    frame_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_)
        SDL_Quit();
    videoStarted_ = false;
}

void Window::PumpEvents() {
    if (input_)
        input_->Pump();
}

void Window::SetCloseHandler(std::function<void()> handler) {
    closeHandler_ = std::move(handler);
    if (input_)
        input_->SetCloseHandler(closeHandler_);
}

const std::vector<UiNode>& Window::Layout() {
    UiLayout::Resolve(kLogicalSize, nodes_);
    return nodes_;
}

SDL_Rect Window::ToWindow(const Rect& screen) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Rect shown = FitInto(width, height);
    float scaleX = shown.w / kLogicalSize.x, scaleY = shown.h / kLogicalSize.y;
    return {shown.x + static_cast<int>(screen.x * scaleX),
            shown.y + static_cast<int>((kLogicalSize.y - screen.y - screen.height) * scaleY),
            static_cast<int>(screen.width * scaleX), static_cast<int>(screen.height * scaleY)};
}

Vector2 Window::ToScreen(int windowX, int windowY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Rect shown = FitInto(width, height);
    if (shown.w <= 0 || shown.h <= 0)
        return {};
    float x = (windowX - shown.x) * kLogicalSize.x / shown.w;
    float y = (windowY - shown.y) * kLogicalSize.y / shown.h;
    return {x, kLogicalSize.y - y};
}

void Window::Draw() {
    if (!IsOpen())
        return;
    Render();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Rect shown = FitInto(width, height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, &shown);
    SDL_RenderPresent(renderer_);
}

// Draws the world and the UI into the off-screen frame.
void Window::Render() {
    UiPainter::Paint(Layout(), pointer_.Focused(), commands_);
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    RenderWorld();
    for (const UiDrawCommand& command : commands_) {
        SDL_FRect area = ToRender(command.rect);
        const Color& c = command.color;
        SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        switch (command.kind) {
            case UiDrawCommand::Kind::Fill:
                SDL_RenderFillRectF(renderer_, &area);
                break;
            case UiDrawCommand::Kind::Outline:
                SDL_RenderDrawRectF(renderer_, &area);
                break;
            case UiDrawCommand::Kind::Label:
                text_->Draw(command, area);
                break;
        }
    }
    text_->EndFrame();
    SDL_SetRenderTarget(renderer_, nullptr);
}

// The scene through the main camera, when there is one; its labels over it.
void Window::RenderWorld() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    world_->Paint(*camera, kLogicalSize);
    if (const std::optional<Color>& backdrop = world_->Backdrop()) {
        SDL_SetRenderDrawColor(renderer_, Channel(backdrop->r), Channel(backdrop->g), Channel(backdrop->b),
                               255);
        SDL_RenderClear(renderer_);
    }
    const SDL_Vertex* triangles = world_->Triangles().data();
    for (const WorldPainter::Batch& batch : world_->Batches()) {
        SDL_SetRenderDrawBlendMode(renderer_, batch.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, nullptr, triangles + batch.first, batch.count, nullptr, 0);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const UiDrawCommand& label : world_->Labels())
        text_->Draw(label, ToRender(label.rect));
}

bool Window::SaveScreenshot(const std::string& path) {
    if (!IsOpen()) {
        EngineLog::Error("Window: no open window to take '" + path + "' from");
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!shot) {
        EngineLog::Error(std::string("Window: no memory for '") + path + "': " + SDL_GetError());
        return false;
    }
    SDL_SetRenderTarget(renderer_, frame_);
    int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) {
        EngineLog::Error(std::string("Window: cannot read the frame for '") + path + "': " + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        EngineLog::Error(std::string("Window: cannot write '") + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
