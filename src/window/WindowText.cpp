#include "window/WindowText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/EngineLog.h"

namespace platform {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 160;
constexpr float kShadowAlpha = 0.7f;
constexpr float kTopLeftInset = 3;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

WindowText::WindowText(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!std::filesystem::exists(kFontPath)) {
        EngineLog::Warning(std::string("Window: font '") + kFontPath + "' is missing; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        EngineLog::Warning(std::string("Window: SDL_ttf failed to start (") + TTF_GetError() +
                           "); texts are not drawn");
        return;
    }
    started_ = true;
    fontUsable_ = true;
}

WindowText::~WindowText() {
    for (auto& [key, rendered] : rendered_)
        if (rendered.texture)
            SDL_DestroyTexture(rendered.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    if (started_)
        TTF_Quit();
}

void WindowText::Draw(const UiDrawCommand& label, const SDL_FRect& area) {
    if (!fontUsable_ || (label.text.empty() && !label.caret))
        return;
    int wrap = label.align == UiDrawCommand::Align::Center ? std::max(0, static_cast<int>(area.w)) : 0;
    int size = std::clamp(label.fontSize, kMinFontSize, kMaxFontSize);
    Rendered* rendered = Render({label.text, size, label.align, wrap, label.caret});
    if (!rendered)
        return;
    float x = area.x;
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
    if (label.shadow)
        Blit(*rendered, x + 1, y + 1, {0, 0, 0, label.color.a * kShadowAlpha});
    Blit(*rendered, x, y, label.color);
}

void WindowText::EndFrame() {
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        it = rendered_.erase(it);
    }
}

TTF_Font* WindowText::Font(int size) {
    if (auto it = fonts_.find(size); it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(kFontPath, size);
    if (!font) {
        EngineLog::Warning(std::string("Window: cannot open the font (") + TTF_GetError() +
                           "); texts are not drawn");
        fontUsable_ = false;
        return nullptr;
    }
    fonts_[size] = font;
    return font;
}

WindowText::Rendered* WindowText::Render(const KeyView& key) {
    if (auto it = rendered_.find(key); it != rendered_.end()) {
        it->second.used = true;
        return it->second.texture ? &it->second : nullptr;
    }
    const auto& [label, size, align, wrap, caret] = key;
    const std::string text = std::string(label) + (caret ? "|" : "");
    TTF_Font* font = Font(size);
    if (!font)
        return nullptr;
    TTF_SetFontWrappedAlign(
        font, align == UiDrawCommand::Align::Center ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    // A label that cannot be drawn is remembered as such, so it is reported once while it stays.
    Rendered& rendered = rendered_[Key(label, size, align, wrap, caret)];
    rendered.used = true;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrap);
    if (!surface) {
        EngineLog::Error(std::string("Window: cannot render the text '") + text + "': " + TTF_GetError());
        return nullptr;
    }
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (!rendered.texture) {
        EngineLog::Error(std::string("Window: cannot make a text texture: ") + SDL_GetError());
        return nullptr;
    }
    return &rendered;
}

void WindowText::Blit(const Rendered& rendered, float x, float y, Color color) {
    SDL_SetTextureColorMod(rendered.texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(rendered.texture, Channel(color.a));
    SDL_FRect target{std::round(x), std::round(y), static_cast<float>(rendered.width),
                     static_cast<float>(rendered.height)};
    SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &target);
}

}  // namespace platform
