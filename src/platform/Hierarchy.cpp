/*
 * Moves objects between parents and scenes by handing over one shared pointer: Detach returns it,
 * and an Attach call stores it in the new owner. Each move also keeps the parent links, the hook
 * lists' stale marks and the tree revision in step. The prototype flag follows the new place.
 */
#include "platform/Hierarchy.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/HookLists.h"
#include "platform/Scene.h"
#include "platform/TreeRevision.h"

namespace platform {
namespace {

void AppendSubtree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& out) {
    // The result holds owning pointers, so the objects stay alive while the caller works through
    // them.
    out.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
    for (Transform* child : object.transform().Children())
        AppendSubtree(child->gameObject(), out);
}

}  // namespace

std::shared_ptr<GameObject> Hierarchy::Detach(GameObject& object) {
    // Must come before the unlinking: MarkStale climbs the parent links to find the segment the
    // object is leaving.
    HookLists::MarkStale(object);
    TreeRevision::Advance();
    auto self = std::static_pointer_cast<GameObject>(object.shared_from_this());
    if (Transform* parent = object.transform_.parent_) {
        std::erase(parent->children_, &object.transform_);
        // Ownership has no order (the children list has), so the last owned child fills the gap.
        auto& owned = parent->owner_.ownedChildren_;
        // Removing b from [a, b, c, d] leaves [a, d, c].
        const auto found = std::find(owned.begin(), owned.end(), self);
        if (found != owned.end()) {
            *found = std::move(owned.back());
            owned.pop_back();
        }
        object.transform_.parent_ = nullptr;
    } else if (Scene* scene = object.scene_) {
        std::erase(scene->roots_, self);
        object.scene_ = nullptr;
    }
    return self;
}

void Hierarchy::AttachToParent(std::shared_ptr<GameObject> object, Transform& parent) {
    TreeRevision::Advance();
    object->transform_.parent_ = &parent;
    parent.children_.push_back(&object->transform_);
    // Runs once the parent link is set, so the climb reaches the segment the object now belongs
    // to.
    HookLists::MarkStale(*object);
    SetPrototype(*object, parent.owner_.prototype_);
    parent.owner_.ownedChildren_.push_back(std::move(object));
}

void Hierarchy::AttachToScene(std::shared_ptr<GameObject> object, Scene& scene) {
    HookLists::MarkStale(*object);
    TreeRevision::Advance();
    object->scene_ = &scene;
    SetPrototype(*object, false);
    scene.roots_.push_back(std::move(object));
}

std::vector<std::shared_ptr<GameObject>> Hierarchy::Subtree(GameObject& root) {
    std::vector<std::shared_ptr<GameObject>> objects;
    AppendSubtree(root, objects);
    return objects;
}

void Hierarchy::SetPrototype(GameObject& root, bool prototype) {
    // A subtree shares one flag value, so checking the root is enough to skip the walk.
    if (root.prototype_ == prototype)
        return;
    for (auto& object : Subtree(root))
        object->prototype_ = prototype;
}

}  // namespace platform
