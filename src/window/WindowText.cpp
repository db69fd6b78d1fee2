/*
 * Lays out label text with SDL_ttf, renders it into textures and draws them. Draw packs a label's
 * looks into a key; Render answers from the rendered_ cache or, on a miss, runs Lay, which picks a
 * font for each glyph and breaks the lines, and then Compose, which turns them into one surface.
 * Lay leaves its result in the scratch members glyphs_ and lines_, so Compose has to follow before
 * another layout, such as Measure's, overwrites them. EndFrame belongs after a frame's draws, as
 * it drops what they did not use. An empty files_ means that texts are off.
 */
#include "window/WindowText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/EngineLog.h"
#include "platform/InputMethod.h"
#include "window/PaintColor.h"

namespace platform {
namespace {

// Fonts with Hangul and Latin, the first one present is the main font.
constexpr std::array<const char*, 4> kMainFonts{
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
};
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::string_view kCaret = "|";
// Sizes outside this range are clamped by both Draw and Measure, so a measured text matches the
// drawn one.
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 160;
constexpr float kShadowAlpha = 0.7f;
constexpr float kTopLeftInset = 3;

// Alpha is left out on purpose of the cache key: Blit applies it at draw time, so a fading label
// keeps one texture instead of rendering a new one at each step.
std::uint32_t Rgb(Color color) {
    return (std::uint32_t{Channel(color.r)} << 16) | (std::uint32_t{Channel(color.g)} << 8) |
           Channel(color.b);
}

SDL_Color SdlColor(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), 255};
}

// 0x3000 is the full-width space of East Asian text. "\n" is not a space here; BreakLines handles
// it before asking.
bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == 0x3000;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

WindowText::WindowText(SDL_Renderer* renderer) : renderer_(renderer) {
    for (const char* path : kMainFonts)
        if (std::filesystem::exists(path)) {
            files_.emplace_back(path);
            break;
        }
    if (files_.empty())
        EngineLog::Warning("Window: no font with Hangul (fonts-nanum); Korean texts show as boxes");
    if (std::filesystem::exists(kLatinFont))
        files_.emplace_back(kLatinFont);
    if (files_.empty()) {
        EngineLog::Warning(std::string("Window: font '") + kLatinFont + "' is missing; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        EngineLog::Warning(std::string("Window: SDL_ttf failed to start (") + TTF_GetError() +
                           "); texts are not drawn");
        // Clearing files_ is what switches Draw and Measure off, since both test it first.
        files_.clear();
        return;
    }
    started_ = true;
    // Runs parallel to files_, so files_ must not change after this.
    fileFailed_.assign(files_.size(), false);
}

// Fonts have to be closed before TTF_Quit, and TTF_Quit is only due when TTF_Init succeeded. The
// renderer must still exist here, because its textures are destroyed through it.
WindowText::~WindowText() {
    for (auto& [key, rendered] : rendered_)
        if (rendered.texture)
            SDL_DestroyTexture(rendered.texture);
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (started_)
        TTF_Quit();
}

void WindowText::Draw(const UiDrawCommand& label, const SDL_FRect& area) {
    // An empty field that has the focus still goes on, as its caret must show.
    if (files_.empty() || (label.text.empty() && !label.caret))
        return;
    // Only centred labels wrap. A width of 0 means no wrapping, so an area narrower than one pixel
    // leaves the text on one line per "\n".
    int wrap = label.align == UiDrawCommand::Align::Center ? std::max(0, static_cast<int>(area.w)) : 0;
    int size = std::clamp(label.fontSize, kMinFontSize, kMaxFontSize);
    std::string_view composition = label.caret ? std::string_view(InputMethod::CompositionString()) : "";
    Rendered* rendered =
        Render({label.text, composition, size, label.align, wrap, label.caret, Rgb(label.color)});
    if (!rendered)
        return;
    float x = area.x;
    // Centres the text block vertically. A block taller than its area sticks out equally at both
    // ends: height 30 in an area of 20 starts 5 pixels above it.
    float y = area.y + (area.h - static_cast<float>(rendered->height)) / 2;
    switch (label.align) {
        case UiDrawCommand::Align::Center:
            x += (area.w - static_cast<float>(rendered->width)) / 2;
            break;
        case UiDrawCommand::Align::TopLeft:
            x += kTopLeftInset;
            y = area.y + kTopLeftInset;
            break;
        case UiDrawCommand::Align::Left:
            break;
    }
    // The shadow is the same texture tinted black and moved one pixel right and down. It goes
    // first so that the text covers it.
    if (label.shadow)
        Blit(*rendered, x + 1, y + 1, true, label.color.a * kShadowAlpha);
    Blit(*rendered, x, y, false, label.color.a);
}

// Sweeps the cache: an entry drawn this frame only has its mark reset, the others go. Entries
// without a texture, left by a failed render, go the same way, so such a label is tried again once
// it has been absent for a frame.
void WindowText::EndFrame() {
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        // erase returns the next entry; advancing the erased iterator would be invalid.
        it = rendered_.erase(it);
    }
}

WindowText::Extent WindowText::Measure(std::string_view text, int fontSize, int wrapWidth) {
    Extent extent;
    if (files_.empty())
        return extent;
    const int size = std::clamp(fontSize, kMinFontSize, kMaxFontSize);
    // Lay has to run first, as the line count and widths below are read from lines_. An empty text
    // still counts as one line.
    extent.missingGlyphs = Lay(text, size, wrapWidth);
    extent.lines = static_cast<int>(lines_.size());
    for (const Line& line : lines_)
        extent.width = std::max(extent.width, line.width);
    extent.height = extent.lines * LineMetrics(size).first;
    return extent;
}

// Opens each file and size pair once and keeps it until the destructor. A failed open marks the
// file for all sizes, so the warning comes once and later calls return null quickly, while sizes
// opened before stay usable.
TTF_Font* WindowText::Font(int file, int size) {
    if (auto it = fonts_.find({file, size}); it != fonts_.end())
        return it->second;
    if (fileFailed_[file])
        return nullptr;
    TTF_Font* font = TTF_OpenFont(files_[file].c_str(), size);
    if (!font) {
        EngineLog::Warning("Window: cannot open the font '" + files_[file] + "' (" + TTF_GetError() + ")");
        fileFailed_[file] = true;
        return nullptr;
    }
    fonts_[{file, size}] = font;
    return font;
}

// The first font that has the glyph; the main font (its box) when none has.
int WindowText::FontFor(char32_t code, int size, bool& missing) {
    missing = false;
    // The first font that opens, which serves as the fallback. If none opens, the result is 0 and
    // Font returns null for it, which the callers check.
    int first = -1;
    for (int file = 0; file < static_cast<int>(files_.size()); ++file) {
        TTF_Font* font = Font(file, size);
        if (!font)
            continue;
        if (first < 0)
            first = file;
        if (TTF_GlyphIsProvided32(font, code))
            return file;
    }
    missing = true;
    return std::max(first, 0);
}

// Fills glyphs_ with the font and advance of each character after the colour tags are parsed, then
// breaks the lines. A "\n" keeps an advance of 0. Missing glyphs are counted per occurrence, so
// the same unknown character twice counts as 2.
int WindowText::Lay(std::string_view text, int size, int wrap) {
    RichText::Parse(text, rich_);
    glyphs_.clear();
    int missing = 0;
    for (const RichGlyph& rich : rich_) {
        Glyph glyph{rich.code, rich.color};
        if (rich.code != '\n') {
            bool lacks = false;
            glyph.font = FontFor(rich.code, size, lacks);
            missing += lacks ? 1 : 0;
            if (TTF_Font* font = Font(glyph.font, size))
                TTF_GlyphMetrics32(font, rich.code, nullptr, nullptr, nullptr, nullptr, &glyph.advance);
        }
        glyphs_.push_back(glyph);
    }
    BreakLines(wrap);
    return missing;
}

// Greedy: a line ends at "\n", or before the glyph that would pass the wrap width, going back to
// just after the line's last space when it has one. Spaces never wrap; they are dropped at a
// line's end.
void WindowText::BreakLines(int wrap) {
    lines_.clear();
    // Trims the trailing spaces before summing the advances, so they do not count towards the
    // line's width. A line of spaces alone becomes an empty line.
    auto push = [this](size_t begin, size_t end) {
        while (end > begin && IsSpace(glyphs_[end - 1].code))
            --end;
        Line line{begin, end, 0};
        for (size_t i = begin; i < end; ++i)
            line.width += glyphs_[i].advance;
        lines_.push_back(line);
    };
    size_t begin = 0;
    size_t afterSpace = 0;  // just after the line's last space; begin when it has none
    int width = 0;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        const Glyph& glyph = glyphs_[i];
        if (glyph.code == '\n') {
            push(begin, i);
            begin = afterSpace = i + 1;
            width = 0;
            continue;
        }
        // The test i > begin keeps at least one glyph on a line, so a glyph wider than the wrap
        // width cannot cause endless breaks. With advances of 10 and a wrap of 50, "abc defg"
        // reaches 50 at "d"; "e" would make 60, so "abc" is pushed and the next line starts at
        // "d".
        if (wrap > 0 && !IsSpace(glyph.code) && i > begin && width + glyph.advance > wrap) {
            const size_t next = afterSpace > begin ? afterSpace : i;
            push(begin, next);
            begin = afterSpace = next;
            width = 0;
            // The glyphs between the new line's start and i were already passed, so their advances
            // are counted again for the new line.
            for (size_t j = begin; j < i; ++j)
                width += glyphs_[j].advance;
        }
        width += glyph.advance;
        if (IsSpace(glyph.code))
            afterSpace = i + 1;
    }
    // Runs even for an empty text or one ending in "\n", so lines_ is never empty. Compose relies
    // on that when it takes the widest line.
    push(begin, glyphs_.size());
}

// Taken over all fonts that open, not just those a text uses, so line height does not change when
// a fallback glyph turns up.
std::pair<int, int> WindowText::LineMetrics(int size) {
    int skip = 0, ascent = 0;
    for (int file = 0; file < static_cast<int>(files_.size()); ++file)
        if (TTF_Font* font = Font(file, size)) {
            skip = std::max(skip, TTF_FontLineSkip(font));
            ascent = std::max(ascent, TTF_FontAscent(font));
        }
    return {skip, ascent};
}

WindowText::Rendered* WindowText::Render(const KeyView& key) {
    // The lookup by views works without building strings because the map's std::less<> compares a
    // Key with a KeyView. An entry with a null texture is a remembered failure and is not tried
    // again.
    if (auto it = rendered_.find(key); it != rendered_.end()) {
        it->second.used = true;
        return it->second.texture ? &it->second : nullptr;
    }
    const auto& [label, composition, size, align, wrap, caret, rgb] = key;
    // A label that cannot be drawn is remembered as such, so it is reported once while it stays.
    Rendered& rendered = rendered_[Key(label, composition, size, align, wrap, caret, rgb)];
    rendered.used = true;
    std::string text(label);
    // Composition and caret are joined only here, after the key is stored: "ab" with "c" being
    // composed is laid out as "abc|".
    if (caret)
        text.append(composition).append(kCaret);
    Lay(text, size, wrap);
    // The colour is rebuilt from the key, opaque: 0xFF8000 gives red 1, green 0.502 and blue 0.
    const Color color{static_cast<float>((rgb >> 16) & 0xff) / 255,
                      static_cast<float>((rgb >> 8) & 0xff) / 255, static_cast<float>(rgb & 0xff) / 255, 1};
    SurfacePtr surface(Compose(size, align, color), &SDL_FreeSurface);
    if (!surface) {
        EngineLog::Error("Window: cannot render the text '" + text + "': " + TTF_GetError());
        return nullptr;
    }
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    rendered.width = surface->w;
    rendered.height = surface->h;
    if (!rendered.texture) {
        EngineLog::Error(std::string("Window: cannot make a text texture: ") + SDL_GetError());
        return nullptr;
    }
    // Without blending, the transparent pixels around the glyphs would cover what lies below, and
    // Blit's alpha would have no effect.
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return &rendered;
}

// Draws the laid-out lines into a new surface: runs of one font and colour, on a shared baseline.
SDL_Surface* WindowText::Compose(int size, UiDrawCommand::Align align, Color color) {
    // The surface is owned by the run, so the early returns below free the runs already rendered.
    struct Run {
        SurfacePtr surface{nullptr, &SDL_FreeSurface};
        size_t line = 0;
        int font = 0;
    };
    std::vector<Run> runs;
    std::vector<int> lineWidths(lines_.size(), 0);
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        for (size_t i = line.begin; i < line.end;) {
            const Glyph& first = glyphs_[i];
            utf8_.clear();
            size_t j = i;
            // Goes on while font and colour stay the same. The first glyph matches itself, so j
            // moves at least one step and the outer loop ends.
            for (; j < line.end && glyphs_[j].font == first.font && glyphs_[j].color == first.color; ++j)
                RichText::AppendUtf8(glyphs_[j].code, utf8_);
            // SDL_ttf expects a terminated string, and the buffer is a plain vector of characters.
            utf8_.push_back('\0');
            i = j;
            TTF_Font* font = Font(first.font, size);
            if (!font)
                continue;
            Run run{
                SurfacePtr(TTF_RenderUTF8_Blended(font, utf8_.data(), SdlColor(first.color.value_or(color))),
                           &SDL_FreeSurface),
                l, first.font};
            if (!run.surface)
                return nullptr;
            // Widths come from the rendered runs rather than from the advances, so centring fits
            // the actual pixels.
            lineWidths[l] += run.surface->w;
            runs.push_back(std::move(run));
        }
    }
    const auto [skip, ascent] = LineMetrics(size);
    // SDL refuses a texture of zero width or height, so a caret-free label of spaces alone becomes
    // one transparent column.
    const int width = std::max(1, *std::max_element(lineWidths.begin(), lineWidths.end()));
    const int height = std::max(1, skip * static_cast<int>(lines_.size()));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target)
        return nullptr;
    // Clear in the label's colour, so that blended glyph edges keep it.
    SDL_FillRect(target, nullptr,
                 SDL_MapRGBA(target->format, Channel(color.r), Channel(color.g), Channel(color.b), 0));
    std::vector<int> x(lines_.size(), 0);
    for (size_t l = 0; l < lines_.size(); ++l)
        if (align == UiDrawCommand::Align::Center)
            x[l] = (width - lineWidths[l]) / 2;
    for (Run& run : runs) {
        TTF_Font* font = Font(run.font, size);
        SDL_Rect at{x[run.line], static_cast<int>(run.line) * skip + ascent - TTF_FontAscent(font),
                    run.surface->w, run.surface->h};
        SDL_SetSurfaceBlendMode(run.surface.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(run.surface.get(), nullptr, target, &at);
        x[run.line] += run.surface->w;
    }
    return target;
}

// Colour and alpha modulation stay set on the texture, so both are set on each call; otherwise a
// label would inherit its shadow's black. Rounding the position keeps the glyphs on whole pixels
// and sharp.
void WindowText::Blit(const Rendered& rendered, float x, float y, bool shadow, float alpha) {
    const Uint8 tint = shadow ? 0 : 255;
    SDL_SetTextureColorMod(rendered.texture, tint, tint, tint);
    SDL_SetTextureAlphaMod(rendered.texture, Channel(alpha));
    SDL_FRect target{std::round(x), std::round(y), static_cast<float>(rendered.width),
                     static_cast<float>(rendered.height)};
    SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &target);
}

}  // namespace platform
