#pragma once
// Small builders for the widget trees of template factories: rectangles, labels, buttons bound to
// a screen method, input fields, toggles and gauges, and the hidden screen root.
#include <string>

#include "framework/UIBase.h"
#include "framework/UIPlacement.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tqv::widgets {

// Colours of the plain widgets, chosen so that their white labels stay readable.
constexpr platform::Color kButtonColor{0.20f, 0.45f, 0.85f, 1};
constexpr platform::Color kFieldColor{0.25f, 0.27f, 0.32f, 1};
constexpr platform::Color kPanelColor{0.12f, 0.13f, 0.17f, 0.96f};

inline platform::RectTransform& AddRect(platform::GameObject& object, platform::Vector2 size) {
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->sizeDelta = size;
    return *rect;
}

inline void Stretch(platform::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

inline platform::GameObject& AddChild(platform::GameObject& parent, const std::string& name,
                                      platform::Vector2 size, platform::Vector2 position = {0, 0}) {
    platform::GameObject* child = platform::GameObject::Create(name, &parent.transform());
    AddRect(*child, size).SetAnchoredPosition(position);
    return *child;
}

inline platform::Text* AddLabel(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                                platform::Vector2 position = {0, 0}, const std::string& text = "") {
    auto* label = AddChild(parent, name, size, position).AddComponent<platform::Text>();
    label->text = text;
    return label;
}

// A picture that lets taps through to what lies under it.
inline platform::Image* AddImage(platform::GameObject& parent, const std::string& name,
                                 platform::Vector2 size, platform::Vector2 position = {0, 0}) {
    auto* image = AddChild(parent, name, size, position).AddComponent<platform::Image>();
    image->raycastTarget = false;
    return image;
}

// A button whose "text" child shows the caption; a press calls the method on the live target.
template <typename Target>
platform::Button* AddButton(platform::GameObject& parent, const std::string& name, Target& target,
                            void (Target::*onClick)(), const std::string& caption = "",
                            platform::Vector2 position = {0, 0}) {
    platform::GameObject& object = AddChild(parent, name, {240, 90}, position);
    object.AddComponent<platform::Image>()->color = kButtonColor;
    auto* button = object.AddComponent<platform::Button>();
    button->onClick.AddListener([live = platform::Handle<Target>(&target), onClick] {
        if (Target* target = live.Get())
            (target->*onClick)();
    });
    AddLabel(object, "text", {240, 90}, {0, 0}, caption);
    return button;
}

inline platform::InputField* AddInput(platform::GameObject& parent, const std::string& name,
                                      platform::Vector2 position = {0, 0}) {
    platform::GameObject& object = AddChild(parent, name, {480, 80}, position);
    object.AddComponent<platform::Image>()->color = kFieldColor;
    AddLabel(object, "text", {460, 70});
    return object.AddComponent<platform::InputField>();
}

inline platform::Toggle* AddToggle(platform::GameObject& parent, const std::string& name,
                                   const std::string& caption, platform::Vector2 position = {0, 0}) {
    platform::GameObject& object = AddChild(parent, name, {480, 60}, position);
    object.AddComponent<platform::Image>()->color = kFieldColor;
    AddLabel(object, "text", {420, 60}, {30, 0}, caption);
    return object.AddComponent<platform::Toggle>();
}

// A bar the player reads but cannot drag.
inline platform::Slider* AddGauge(platform::GameObject& parent, const std::string& name,
                                  platform::Vector2 size, platform::Vector2 position) {
    platform::GameObject& object = AddChild(parent, name, size, position);
    object.AddComponent<platform::Image>()->color = kFieldColor;
    auto* slider = object.AddComponent<platform::Slider>();
    slider->interactable = false;
    return slider;
}

// Screens are saved hidden: they wake (and take their components) on their first Open.
template <typename Screen>
Screen& AddScreen(platform::GameObject& root, platform::Vector2 size, UIhierarchy hierarchy, bool dontDestroy,
                  bool closeByBackButton) {
    root.SetActive(false);
    AddRect(root, size);
    root.AddComponent<platform::Image>()->color = kPanelColor;
    auto* screen = root.AddComponent<Screen>();
    screen->Hierarchy = hierarchy;
    screen->DontDestroy = dontDestroy;
    screen->isCloseByBackButton = closeByBackButton;
    return *screen;
}

}  // namespace tqv::widgets
