#include "window/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "window/PaintColor.h"

namespace platform {
namespace {

constexpr int kSpriteNameSize = 12;
constexpr Color kWidgetFace{0.45f, 0.45f, 0.5f, 1};
constexpr Color kLockedShade{0, 0, 0, 0.4f};
constexpr Color kTrack{0.25f, 0.25f, 0.28f, 1};
constexpr Color kTrackFill{0.4f, 0.7f, 1, 1};
constexpr Color kCheck{0.3f, 0.85f, 0.4f, 1};
constexpr Color kFieldFace{0.95f, 0.95f, 0.95f, 1};
constexpr Color kFocus{1, 0.85f, 0.2f, 1};

Color Darker(Color c) {
    return Scaled(c, 0.6f);
}

// Black on light colours, white on dark ones.
Color Contrasting(Color c) {
    float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luminance > 0.5f ? Color{0, 0, 0, c.a} : Color{1, 1, 1, c.a};
}

int ScaledFont(float size, const UiNode& node) {
    return std::max(1, static_cast<int>(std::lround(size * std::abs(node.scale.y))));
}

// Live components of the object that are a T, in order, without building a list.
template <typename T, typename Visit>
void ForEach(const GameObject& object, Visit&& visit) {
    for (const auto& component : object.Components())
        if (auto* t = dynamic_cast<T*>(component.get()); t && component->IsAlive())
            visit(*t);
}

class Painter {
public:
    Painter(const InputField* focused, std::vector<UiDrawCommand>& commands)
        : focused_(focused), commands_(commands) {}

    void Paint(const UiNode& node) {
        if (node.alpha <= 0)
            return;
        const GameObject& object = *node.object;
        bool hasGraphic = false;
        ForEach<Graphic>(object, [&](Graphic& graphic) {
            hasGraphic = true;
            if (!graphic.Enabled())
                return;
            if (auto* image = dynamic_cast<Image*>(&graphic))
                PaintImage(node, *image);
            else if (auto* text = dynamic_cast<Text*>(&graphic))
                PaintText(node, *text);
        });
        ForEach<Selectable>(object, [&](Selectable& selectable) {
            if (selectable.Enabled())
                PaintSelectable(node, selectable, hasGraphic);
        });
    }

private:
    void Fill(const Rect& rect, Color color) {
        commands_.push_back({UiDrawCommand::Kind::Fill, rect, color});
    }
    void Outline(const Rect& rect, Color color) {
        commands_.push_back({UiDrawCommand::Kind::Outline, rect, color});
    }
    void Label(const Rect& rect, Color color, std::string_view text, int fontSize, UiDrawCommand::Align align,
               bool shadow, bool caret = false) {
        if (text.empty() && !caret)
            return;
        commands_.push_back({UiDrawCommand::Kind::Label, rect, color, text, fontSize, align, shadow, caret});
    }

    void PaintImage(const UiNode& node, const Image& image) {
        Color color = Faded(image.color, node.alpha);
        if (color.a <= 0)
            return;
        Rect filled = node.rect;
        filled.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
        Fill(filled, color);
        Outline(node.rect, Darker(color));
        Label(node.rect, Contrasting(color), image.spriteName, ScaledFont(kSpriteNameSize, node),
              UiDrawCommand::Align::TopLeft, false);
    }

    void PaintText(const UiNode& node, const Text& text) {
        Label(node.rect, Faded(text.color, node.alpha), text.text, ScaledFont(text.fontSize, node),
              UiDrawCommand::Align::Center, true);
    }

    void PaintSelectable(const UiNode& node, const Selectable& selectable, bool hasGraphic) {
        if (auto* toggle = dynamic_cast<const Toggle*>(&selectable))
            PaintToggle(node, *toggle);
        else if (auto* slider = dynamic_cast<const Slider*>(&selectable))
            PaintSlider(node, *slider);
        else if (auto* field = dynamic_cast<const InputField*>(&selectable))
            PaintInputField(node, *field, hasGraphic);
        else if (!hasGraphic)
            PaintFace(node, kWidgetFace);
        if (!selectable.IsInteractable())
            Fill(node.rect, Faded(kLockedShade, node.alpha));
    }

    void PaintFace(const UiNode& node, Color face) {
        Fill(node.rect, Faded(face, node.alpha));
        Outline(node.rect, Faded(Darker(face), node.alpha));
    }

    void PaintToggle(const UiNode& node, const Toggle& toggle) {
        const Rect& r = node.rect;
        float side = std::min(r.height, 32 * std::abs(node.scale.y));
        Rect box{r.x, r.y + (r.height - side) / 2, side, side};
        Outline(box, Faded(Color::White(), node.alpha));
        if (toggle.IsOn())
            Fill({box.x + side / 4, box.y + side / 4, side / 2, side / 2}, Faded(kCheck, node.alpha));
    }

    void PaintSlider(const UiNode& node, const Slider& slider) {
        const Rect& r = node.rect;
        float range = slider.maxValue - slider.minValue;
        float t = range == 0 ? 0 : std::clamp((slider.Value() - slider.minValue) / range, 0.0f, 1.0f);
        float trackHeight = std::min(r.height, 8 * std::abs(node.scale.y));
        Rect track{r.x, r.y + (r.height - trackHeight) / 2, r.width, trackHeight};
        Fill(track, Faded(kTrack, node.alpha));
        Fill({track.x, track.y, track.width * t, track.height}, Faded(kTrackFill, node.alpha));
        float knob = std::min(r.height, 24 * std::abs(node.scale.y));
        Rect handle{r.x + r.width * t - knob / 2, r.y + (r.height - knob) / 2, knob, knob};
        Fill(handle, Faded(Color::White(), node.alpha));
        Outline(handle, Faded(kTrack, node.alpha));
    }

    void PaintInputField(const UiNode& node, const InputField& field, bool hasGraphic) {
        if (!hasGraphic)
            PaintFace(node, kFieldFace);
        bool focused = &field == focused_;
        const Rect& r = node.rect;
        float inset = 8 * std::abs(node.scale.x);
        Rect textArea{r.x + inset, r.y, std::max(0.0f, r.width - 2 * inset), r.height};
        int size = std::max(1, static_cast<int>(std::clamp(r.height * 0.5f, 10.0f, 28.0f)));
        Label(textArea, Faded(Color::Black(), node.alpha), field.DisplayText(), size,
              UiDrawCommand::Align::Left, false, focused);
        if (focused)
            Outline(r, Faded(kFocus, node.alpha));
    }

    const InputField* focused_;
    std::vector<UiDrawCommand>& commands_;
};

}  // namespace

void UiPainter::Paint(const std::vector<UiNode>& nodes, const InputField* focused,
                      std::vector<UiDrawCommand>& commands) {
    commands.clear();
    Painter painter(focused, commands);
    for (const UiNode& node : nodes)
        painter.Paint(node);
}

}  // namespace platform
