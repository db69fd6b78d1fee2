#pragma once
// Labels drawn with SDL2_ttf, in every language of the tables. The main font covers Latin and
// Hangul (Nanum Gothic or Noto Sans CJK, found by path); a glyph it lacks comes from the Latin
// font (DejaVu Sans), and without a Hangul font the Latin font is the main one (one warning).
//
// A label's text may carry colour tags (RichText). Centred labels wrap within their width: at
// spaces, and inside a word too long for a line; "\n" always breaks. Each line is centred, or
// starts at the left edge. The focused field's label shows the input method's composition and a
// caret after its text.
//
// Rendered labels are kept as textures in their colours; a texture no label used during a frame
// is freed at its end, and a label drawn again finds its texture without allocating.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "window/RichText.h"
#include "window/UiPainter.h"

namespace platform {

class WindowText {
public:
    struct Extent {
        int width = 0, height = 0;
        int lines = 0;
        int missingGlyphs = 0;  // glyphs no font has (drawn as the main font's box)
    };

    explicit WindowText(SDL_Renderer* renderer);
    ~WindowText();
    WindowText(const WindowText&) = delete;
    WindowText& operator=(const WindowText&) = delete;

    // Draws the label command into area, a rectangle in render pixels.
    void Draw(const UiDrawCommand& label, const SDL_FRect& area);
    void EndFrame();

    // How the text lays out at the font size, wrapped at wrapWidth pixels (0: only at "\n").
    Extent Measure(std::string_view text, int fontSize, int wrapWidth);
    // The font files in use, the main one first; empty when texts are not drawn.
    const std::vector<std::string>& FontFiles() const { return files_; }

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    struct Glyph {
        char32_t code = 0;
        std::optional<Color> color;
        int font = 0;  // index into files_
        int advance = 0;
    };
    struct Line {
        size_t begin = 0, end = 0;  // glyph range
        int width = 0;              // by advances
    };
    // text, composition, size, align, wrap width, caret, colour (0xRRGGBB)
    using Key = std::tuple<std::string, std::string, int, UiDrawCommand::Align, int, bool, std::uint32_t>;
    using KeyView =
        std::tuple<std::string_view, std::string_view, int, UiDrawCommand::Align, int, bool, std::uint32_t>;

    TTF_Font* Font(int file, int size);
    int FontFor(char32_t code, int size, bool& missing);
    // Lays the text out into glyphs_ and lines_; the missing glyphs.
    int Lay(std::string_view text, int size, int wrap);
    void BreakLines(int wrap);
    // The tallest line skip and ascent of the fonts at the size.
    std::pair<int, int> LineMetrics(int size);
    Rendered* Render(const KeyView& key);
    SDL_Surface* Compose(int size, UiDrawCommand::Align align, Color color);
    void Blit(const Rendered& rendered, float x, float y, bool shadow, float alpha);

    SDL_Renderer* renderer_;
    bool started_ = false;  // TTF_Init succeeded
    std::vector<std::string> files_;
    std::vector<bool> fileFailed_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by file and size
    std::map<Key, Rendered, std::less<>> rendered_;
    // Scratch of a layout, kept for its storage.
    std::vector<RichGlyph> rich_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::vector<char> utf8_;
};

}  // namespace platform
