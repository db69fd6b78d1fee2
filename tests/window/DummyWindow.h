#pragma once
// A real window on SDL's "dummy" video driver (it draws into memory, no display needed), with the
// player's mouse as SDL events and screenshots read back through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScopedGlobals.h"
#include "window/Window.h"

namespace platform::test {

using tqv::test::ScopedEnvironment;

// The window's frame as an RGBA image; empty when the file is no PNG SDL2_image reads.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // RGBA at a point of screen space (origin bottom-left, y up).
    std::vector<std::uint8_t> ScreenPixel(int x, int y) const {
        auto start = rgba.begin() + (static_cast<std::ptrdiff_t>(height - 1 - y) * width + x) * 4;
        return {start, start + 4};
    }
};

inline Screenshot ReadScreenshot(const std::string& path) {
    Screenshot shot;
    SDL_Surface* file = IMG_Load(path.c_str());
    if (!file)
        return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    if (!rgba)
        return shot;
    shot.width = rgba->w;
    shot.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        shot.rgba.insert(shot.rgba.end(), row, row + static_cast<std::ptrdiff_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return shot;
}

// Where a point of the logical frame (screen space) lies in the window, letterboxing included.
inline SDL_Point WindowPoint(Vector2 screen) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 1000; ++id)
        window = SDL_GetWindowFromID(id);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const float w = Window::kLogicalWidth, h = Window::kLogicalHeight;
    float scale = std::min(width / w, height / h);
    float left = (width - w * scale) / 2, top = (height - h * scale) / 2;
    return {static_cast<int>(left + screen.x * scale), static_cast<int>(top + (h - screen.y) * scale)};
}

inline void PushMouseButton(Uint32 type, Vector2 screen) {
    SDL_Point p = WindowPoint(screen);
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = p.x;
    event.button.y = p.y;
    SDL_PushEvent(&event);
}

inline void PushMouseMove(Vector2 screen) {
    SDL_Point p = WindowPoint(screen);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = p.x;
    event.motion.y = p.y;
    SDL_PushEvent(&event);
}

inline void PushClick(Vector2 screen) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, screen);
    PushMouseButton(SDL_MOUSEBUTTONUP, screen);
}

}  // namespace platform::test
