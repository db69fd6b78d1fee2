#pragma once
// Building blocks of the UI layout tests: a fixture that resets the engine and small builders for
// canvases and rect nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/UiLayout.h"

namespace platform::test {

constexpr Vector2 kPhoneScreen{720, 1280};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

inline GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return object;
}

struct Placement {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 size{100, 100};
    Vector2 position{0, 0};
};

inline GameObject* MakeNode(const std::string& name, GameObject* parent, const Placement& p = {}) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = p.anchorMin;
    rect->anchorMax = p.anchorMax;
    rect->pivot = p.pivot;
    rect->sizeDelta = p.size;
    rect->SetAnchoredPosition(p.position);
    return object;
}

// A node filling its parent with a clickable image.
inline Button* MakeButton(const std::string& name, GameObject* parent, int* clicks, const Placement& p = {}) {
    GameObject* object = MakeNode(name, parent, p);
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

inline const UiNode* FindNode(const std::vector<UiNode>& nodes, const std::string& name) {
    for (const UiNode& node : nodes)
        if (node.object->Name() == name)
            return &node;
    return nullptr;
}

inline std::vector<std::string> Names(const std::vector<UiNode>& nodes) {
    std::vector<std::string> names;
    for (const UiNode& node : nodes)
        names.push_back(node.object->Name());
    return names;
}

}  // namespace platform::test
