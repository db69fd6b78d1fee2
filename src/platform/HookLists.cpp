/*
 * Builds the flat component lists that the frame passes walk. A change sets stale flags and marks
 * a segment dirty; the next Refresh of a list empties it, reads the roots' own components, and
 * appends each child's segment, collecting that segment again only if needed. Every component
 * stores its index in each list, which lets Forget null its entries without a search. The walk
 * count blocks rebuilding and emptying of the start list while a pass runs.
 */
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
    std::array<bool, HookLists::kListCount> stale = {};
    // A count and not a flag, because passes can nest; only the outermost one ending brings it
    // back to zero.
    int walks = 0;
    // Segments collected under an older generation are collected again.
    std::uint64_t generation = 1;
};

Lists& State() {
    // Never freed: components freed at exit still forget their entries.
    static Lists& lists = *new Lists;
    return lists;
}

}  // namespace

void HookLists::MarkStale() {
    Lists& s = State();
    s.stale.fill(true);
    // Makes every segment outdated at once, without visiting the objects that hold them.
    ++s.generation;
}

void HookLists::MarkStale(const GameObject& where) {
    State().stale.fill(true);
    const Transform* at = &where.transform();
    const Transform* parent = at->Parent();
    if (!parent)
        return;  // a root's own components are read at every rebuild
    // Climbs until `parent` is the root, leaving `at` as the root's child. For root R with the
    // chain A, B, C below it, a change at C marks the segment of A.
    while (parent->Parent()) {
        at = parent;
        parent = parent->Parent();
    }
    if (HookSegment* segment = at->gameObject().hookSegment_.get())
        segment->dirty = true;
}

bool HookLists::IsStale(List list) {
    return State().stale[list];
}

void HookLists::Refresh(List list) {
    Lists& s = State();
    // While a pass walks, the stale flag stays set, so a Refresh after the walk still does the
    // rebuild.
    if (!s.stale[list] || s.walks > 0)
        return;
    s.stale[list] = false;
    Empty(list);
    SceneList::ForEachLoaded(
        [list](Scene& scene) { scene.ForEachRoot([list](GameObject& root) { CollectRoot(list, root); }); });
    SceneTreeValidator::Check();
}

void HookLists::ClearStartList() {
    if (State().walks == 0)
        Empty(kStart);
}

void HookLists::Forget(Component& component) {
    for (int list = 0; list < kListCount; ++list) {
        std::int32_t& slot = component.listSlots_[list];
        // The entry is nulled, not erased: erasing would shift later entries and break the indices
        // their components keep.
        if (slot >= 0)
            State().entries[list][static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
    }
    // Whatever freed the component marked its segment when it left the lists.
    State().stale.fill(true);
}

void HookLists::Clear() {
    for (int list = 0; list < kListCount; ++list)
        Empty(static_cast<List>(list));
    MarkStale();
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

void HookLists::CollectRoot(List list, GameObject& root) {
    if (!root.IsAlive() || !root.activeSelf_)
        return;
    for (auto& component : root.components_) {
        Component& c = *component;
        if (!c.IsAlive() || !c.enableCalled_)
            continue;
        // The start list takes components not yet started; the other lists test the one hook bit
        // that belongs to them.
        if (list == kStart ? !c.started_ : (c.hooks_ & MaskOf(HookOf(list))) != 0)
            Append(list, c);
    }
    const std::uint64_t generation = State().generation;
    for (Transform* child : root.transform().Children()) {
        GameObject& object = child->gameObject();
        if (!object.IsAlive() || !object.activeSelf_)
            continue;
        if (!object.hookSegment_)
            object.hookSegment_ = std::make_unique<HookSegment>();
        HookSegment& segment = *object.hookSegment_;
        // One collection fills the segment's entries for all lists, so refreshing the other lists
        // afterwards only copies from it.
        if (segment.dirty || segment.generation != generation) {
            for (auto& entries : segment.entries)
                entries.clear();
            Collect(object, segment);
            segment.dirty = false;
            segment.generation = generation;
        }
        AppendSegment(list, segment);
    }
}

void HookLists::Collect(GameObject& object, HookSegment& segment) {
    // An inactive or destroyed object ends the descent, which leaves out its whole subtree.
    if (!object.IsAlive() || !object.activeSelf_)
        return;
    for (auto& component : object.components_) {
        Component& c = *component;
        if (!c.IsAlive() || !c.enableCalled_)
            continue;
        if (!c.started_)
            segment.entries[kStart].push_back(&c);
        for (FrameHook hook : {FrameHook::Update, FrameHook::FixedUpdate, FrameHook::LateUpdate}) {
            if (c.hooks_ & MaskOf(hook))
                segment.entries[ListOf(hook)].push_back(&c);
        }
    }
    for (Transform* child : object.transform().Children())
        Collect(child->gameObject(), segment);
}

// A clean segment holds every entry of its subtree in order, and maybe some that left since.
void HookLists::AppendSegment(List list, const HookSegment& segment) {
    for (Component* c : segment.entries[list]) {
        if (!c->IsAlive() || !c->enableCalled_ || (list == kStart && c->started_))
            continue;
        Append(list, *c);
    }
}

// Resets the stored indices before dropping the entries; otherwise a later Forget would write
// through an index that no longer belongs to the component.
void HookLists::Empty(List list) {
    for (Component*& entry : State().entries[list]) {
        if (entry)
            entry->listSlots_[list] = -1;
    }
    State().entries[list].clear();
}

void HookLists::Append(List list, Component& component) {
    auto& entries = State().entries[list];
    // The size before the push is the new entry's index: 0 for the first one.
    component.listSlots_[list] = static_cast<std::int32_t>(entries.size());
    entries.push_back(&component);
}

}  // namespace platform
