#include "platform/HookLists.h"

#include <array>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"
#include "platform/SceneTreeValidator.h"

namespace platform {
namespace {

struct Lists {
    std::array<std::vector<Component*>, HookLists::kListCount> entries;
    bool stale = false;
    int walks = 0;
};

Lists& State() {
    // Never freed: components freed at exit still forget their entries.
    static Lists& lists = *new Lists;
    return lists;
}

}  // namespace

void HookLists::MarkStale() {
    State().stale = true;
}

bool HookLists::IsStale() {
    return State().stale;
}

void HookLists::Refresh() {
    Lists& s = State();
    if (!s.stale || s.walks > 0)
        return;
    s.stale = false;
    for (int list = 0; list < kListCount; ++list)
        Empty(static_cast<List>(list));
    SceneList::ForEachLoaded(
        [](Scene& scene) { scene.ForEachRoot([](GameObject& root) { Collect(root); }); });
    SceneTreeValidator::Check();
}

void HookLists::ClearStartList() {
    if (State().walks == 0)
        Empty(kStart);
}

void HookLists::Forget(Component& component) {
    for (int list = 0; list < kListCount; ++list) {
        std::int32_t& slot = component.listSlots_[list];
        if (slot >= 0)
            State().entries[list][static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
    }
    State().stale = true;
}

void HookLists::Clear() {
    for (int list = 0; list < kListCount; ++list)
        Empty(static_cast<List>(list));
    State().stale = true;
}

std::span<Component* const> HookLists::Entries(List list) {
    return State().entries[list];
}

HookLists::Walk::Walk() {
    ++State().walks;
}

HookLists::Walk::~Walk() {
    --State().walks;
}

void HookLists::Collect(GameObject& object) {
    if (!object.IsAlive() || !object.activeSelf_)
        return;
    for (auto& component : object.components_) {
        Component& c = *component;
        if (!c.IsAlive() || !c.enableCalled_)
            continue;
        if (!c.started_)
            Append(kStart, c);
        for (FrameHook hook : {FrameHook::Update, FrameHook::FixedUpdate, FrameHook::LateUpdate}) {
            if (c.hooks_ & MaskOf(hook))
                Append(ListOf(hook), c);
        }
    }
    for (Transform* child : object.transform().Children())
        Collect(child->gameObject());
}

void HookLists::Empty(List list) {
    for (Component*& entry : State().entries[list]) {
        if (entry)
            entry->listSlots_[list] = -1;
    }
    State().entries[list].clear();
}

void HookLists::Append(List list, Component& component) {
    auto& entries = State().entries[list];
    component.listSlots_[list] = static_cast<std::int32_t>(entries.size());
    entries.push_back(&component);
}

}  // namespace platform
