/*
 * Walks each loaded scene from its roots down and asserts that links, flags and hook lists agree
 * with the tree. CheckObject recurses through the children, and CheckComponent counts the lists
 * each component belongs on. One Counts is carried across all the scenes, and Check finally
 * compares its totals with the live entries of each list that is not stale.
 */
#include "platform/SceneTreeValidator.h"

#include <cstddef>

#include "base/Assert.h"
#include "platform/GameObject.h"
#include "platform/HookLists.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"

namespace platform {
#if defined(TQV_ASSERTS) && TQV_ASSERTS

// lastSlot starts at -1 so that slot 0 passes the first order check. A list added without its own
// initialiser would start at 0 and reject slot 0.
struct SceneTreeValidator::Counts {
    std::size_t expected[HookLists::kListCount] = {};
    // Slot of the last listed component met in tree order, per list.
    std::int32_t lastSlot[HookLists::kListCount] = {-1, -1, -1, -1};
};

// Lists hold their components in tree order.
void SceneTreeValidator::CheckOrder(const Component& c, int list, Counts& counts) {
    const std::int32_t slot = c.listSlots_[static_cast<std::size_t>(list)];
    // Slots 0, 2, 5 pass; a repeated 2 fails, because the comparison is strict.
    TQV_ASSERT(slot > counts.lastSlot[list]);
    counts.lastSlot[list] = slot;
}

bool SceneTreeValidator::Listed(const Component& component, int list) {
    const std::int32_t slot = component.listSlots_[static_cast<std::size_t>(list)];
    const auto entries = HookLists::Entries(static_cast<HookLists::List>(list));
    // The range is tested first, so an unset or outdated slot gives false instead of reading
    // outside the list.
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
    if (!c.enableCalled_)
        return;
    // A started component is not looked up here; if it were still listed, the final count would be
    // one too high.
    if (!c.started_ && !HookLists::IsStale(HookLists::kStart)) {
        ++counts.expected[HookLists::kStart];
        TQV_ASSERT(Listed(c, HookLists::kStart));
        CheckOrder(c, HookLists::kStart, counts);
    }
    for (FrameHook hook : {FrameHook::Update, FrameHook::FixedUpdate, FrameHook::LateUpdate}) {
        const HookLists::List list = HookLists::ListOf(hook);
        if (HookLists::IsStale(list))
            continue;
        const bool overridden = (c.hooks_ & MaskOf(hook)) != 0;
        // Tested both ways: a component that does not override the hook must not be listed.
        TQV_ASSERT(Listed(c, list) == overridden);
        if (overridden) {
            ++counts.expected[list];
            CheckOrder(c, list, counts);
        }
    }
}

void SceneTreeValidator::CheckObject(const GameObject& object, bool parentLive, Counts& counts) {
    TQV_ASSERT(!object.finalized_);
    TQV_ASSERT(!object.prototype_);
    TQV_ASSERT(object.ownedChildren_.size() == object.transform_.children_.size());
    // An inactive parent makes its whole subtree not live, so an enabled component below it must
    // not have enableCalled_ set.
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
    for (int list = 0; list < HookLists::kListCount; ++list) {
        if (HookLists::IsStale(static_cast<HookLists::List>(list)))
            continue;
        std::size_t entries = 0;
        // Each test adds 0 or 1; null and dead entries add nothing, matching the components the
        // walk left uncounted.
        for (const Component* entry : HookLists::Entries(static_cast<HookLists::List>(list)))
            entries += entry != nullptr && entry->IsAlive() && entry->gameObject().IsAlive();
        TQV_ASSERT(entries == counts.expected[list]);
    }
}

#else

void SceneTreeValidator::Check() {}

#endif

}  // namespace platform
