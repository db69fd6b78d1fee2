#pragma once
// The template parts of a result reward slot: its gear face and its currency face, 140 wide.
#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"

namespace tqv {

class ResultRewardSlot;

void AddResultRewardFaces(platform::GameObject& root, ResultRewardSlot& slot);

// The slot component on root with both faces; the slot adds its own face after them.
template <typename Slot>
Slot& AddResultRewardSlot(platform::GameObject& root) {
    widgets::AddRect(root, {140, 140});
    auto* slot = root.AddComponent<Slot>();
    AddResultRewardFaces(root, *slot);
    return *slot;
}

}  // namespace tqv
