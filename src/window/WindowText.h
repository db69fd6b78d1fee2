#pragma once
// Labels drawn with SDL2_ttf. Fonts are opened per pixel size on first use and rendered labels are
// kept as white textures, tinted per draw; a texture no label used during a frame is freed at its
// end. A label drawn again finds its texture without allocating. Without the font file nothing is
// drawn and one warning is logged.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "window/UiPainter.h"

namespace platform {

class WindowText {
public:
    explicit WindowText(SDL_Renderer* renderer);
    ~WindowText();
    WindowText(const WindowText&) = delete;
    WindowText& operator=(const WindowText&) = delete;

    // Draws the label command into area, a rectangle in render pixels.
    void Draw(const UiDrawCommand& label, const SDL_FRect& area);
    void EndFrame();

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    // text, size, align, wrap width, caret
    using Key = std::tuple<std::string, int, UiDrawCommand::Align, int, bool>;
    using KeyView = std::tuple<std::string_view, int, UiDrawCommand::Align, int, bool>;

    TTF_Font* Font(int size);
    Rendered* Render(const KeyView& key);
    void Blit(const Rendered& rendered, float x, float y, Color color);

    SDL_Renderer* renderer_;
    bool started_ = false;     // TTF_Init succeeded
    bool fontUsable_ = false;  // the font file opens
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Rendered, std::less<>> rendered_;
};

}  // namespace platform
