#pragma once
// A stand-in for the lobby's page bar: an object of the bar's name with the page buttons that
// autoplay's chores click by name, each doing what the test gives.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/TemplateWidgets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace tqv::test {

class StandInPageBar {
public:
    using Buttons = std::vector<std::pair<std::string, std::function<void()>>>;

    static platform::GameObject& Make(const Buttons& buttons) {
        platform::GameObject& bar = *platform::GameObject::Create("UISinglePlayLobbyButtons");
        widgets::AddRect(bar, {1280, 120});
        for (const auto& [name, press] : buttons)
            AddButton(bar, name, press);
        return bar;
    }

    // A button under parent that calls press when clicked.
    static void AddButton(platform::GameObject& parent, const std::string& name,
                          std::function<void()> press) {
        platform::GameObject& object = widgets::AddChild(parent, name, {100, 60});
        object.AddComponent<platform::Image>();
        object.AddComponent<platform::Button>()->onClick.AddListener(std::move(press));
    }
};

}  // namespace tqv::test
