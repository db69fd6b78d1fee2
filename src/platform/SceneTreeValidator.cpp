#include "platform/SceneTreeValidator.h"

#include <cstddef>

#include "base/Assert.h"
#include "platform/GameObject.h"
#include "platform/HookLists.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"

namespace platform {
#if defined(TQV_ASSERTS) && TQV_ASSERTS

struct SceneTreeValidator::Counts {
    std::size_t expected[HookLists::kListCount] = {};
};

bool SceneTreeValidator::Listed(const Component& component, int list) {
    const std::int32_t slot = component.listSlots_[static_cast<std::size_t>(list)];
    const auto entries = HookLists::Entries(static_cast<HookLists::List>(list));
    return slot >= 0 && static_cast<std::size_t>(slot) < entries.size() &&
           entries[static_cast<std::size_t>(slot)] == &component;
}

void SceneTreeValidator::CheckComponent(const GameObject& object, const Component& c, bool live,
                                        Counts& counts) {
    TQV_ASSERT(c.owner_ == &object);
    TQV_ASSERT(!c.finalized_);
    if (!c.IsAlive())
        return;
    TQV_ASSERT(c.enableCalled_ == (live && c.enabled_));
    TQV_ASSERT(!c.enableCalled_ || c.awoken_);
    if (!c.enableCalled_ || HookLists::IsStale())
        return;
    if (!c.started_) {
        ++counts.expected[HookLists::kStart];
        TQV_ASSERT(Listed(c, HookLists::kStart));
    }
    for (FrameHook hook : {FrameHook::Update, FrameHook::FixedUpdate, FrameHook::LateUpdate}) {
        const HookLists::List list = HookLists::ListOf(hook);
        const bool overridden = (c.hooks_ & MaskOf(hook)) != 0;
        TQV_ASSERT(Listed(c, list) == overridden);
        if (overridden)
            ++counts.expected[list];
    }
}

void SceneTreeValidator::CheckObject(const GameObject& object, bool parentLive, Counts& counts) {
    TQV_ASSERT(!object.finalized_);
    TQV_ASSERT(!object.prototype_);
    TQV_ASSERT(object.ownedChildren_.size() == object.transform_.children_.size());
    const bool live = parentLive && object.IsAlive() && object.activeSelf_;
    for (const auto& component : object.components_)
        CheckComponent(object, *component, live, counts);
    for (const Transform* child : object.transform_.children_) {
        TQV_ASSERT(child->parent_ == &object.transform_);
        TQV_ASSERT(child->owner_.scene_ == nullptr);
        CheckObject(child->owner_, live, counts);
    }
}

void SceneTreeValidator::Check() {
    Counts counts;
    SceneList::ForEachLoaded([&counts](Scene& scene) {
        for (const auto& root : scene.roots_) {
            TQV_ASSERT(root->scene_ == &scene);
            TQV_ASSERT(root->transform_.parent_ == nullptr);
            CheckObject(*root, true, counts);
        }
    });
    if (HookLists::IsStale())
        return;
    for (int list = 0; list < HookLists::kListCount; ++list) {
        std::size_t entries = 0;
        for (const Component* entry : HookLists::Entries(static_cast<HookLists::List>(list)))
            entries += entry != nullptr;
        TQV_ASSERT(entries == counts.expected[list]);
    }
}

#else

void SceneTreeValidator::Check() {}

#endif

}  // namespace platform
