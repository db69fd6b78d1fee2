#pragma once
// A picture that lets taps through and starts hidden: a cover, marker or pip that its owner shows.
#include <string>

#include "framework/TemplateWidgets.h"

namespace tqv::widgets {

inline platform::GameObject& AddCover(platform::GameObject& parent, const std::string& name,
                                      platform::Vector2 size, platform::Vector2 position = {0, 0}) {
    platform::GameObject& cover = AddChild(parent, name, size, position);
    cover.AddComponent<platform::Image>()->raycastTarget = false;
    cover.SetActive(false);
    return cover;
}

}  // namespace tqv::widgets
