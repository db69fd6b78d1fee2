/*
 * Implements parenting, sibling order, path lookup and the conversion between local and world
 * placement. Only local values are stored; world values are computed on request by recursing
 * through the parents, so moving a parent moves its whole subtree without touching it. Structural
 * changes go through Hierarchy, or reorder the sibling list directly after marking the hook lists
 * stale and advancing the tree revision.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Hierarchy.h"
#include "platform/HookLists.h"
#include "platform/Lifecycle.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"
#include "platform/TreeRevision.h"

namespace platform {
namespace {

float SafeDivide(float value, float by) {
    // An axis scaled to nearly zero cannot be inverted; it yields 0 instead of infinity or NaN.
    return std::fabs(by) < 1e-8f ? 0.0f : value / by;
}

Vector3 Divide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

// Moves an entry of a sibling list (a parent's children or a scene's roots) to a new index.
template <typename List>
void MoveWithin(List& list, std::size_t from, int to) {
    auto item = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped against the list after removal, so the index is the item's final position: moving A
    // to 2 in A, B, C gives B, C, A. Larger values append.
    auto index = static_cast<std::size_t>(std::clamp(to, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // IsChildOf counts the transform itself and deeper descendants, so this check keeps the tree
    // free of cycles, on which the upward walks would never end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        EngineLog::Error("SetParent: '" + owner_.Name() + "' cannot become a child of its own descendant");
        return;
    }
    // World placement and scene are read before Detach, while the old parent chain still defines
    // them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Scene* formerScene = owner_.GetScene();

    auto self = Hierarchy::Detach(owner_);
    if (parent) {
        Hierarchy::AttachToParent(std::move(self), *parent);
    } else {
        // An object moved to the root stays in its former scene while that is loaded, otherwise it
        // goes to the target scene.
        bool keepScene = formerScene && formerScene->IsLoaded();
        Hierarchy::AttachToScene(std::move(self), keepScene ? *formerScene : SceneList::Target());
    }

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. The division is per
        // axis, so it ignores any rotation between the two.
        localScale_ = parent_ ? Divide(scale, parent_->LossyScale()) : scale;
    }
    Lifecycle::RefreshActivation(owner_);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* scene = owner_.scene_) {
        auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [this](auto& r) { return r.get() == &owner_; });
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto from = static_cast<std::size_t>(GetSiblingIndex());
    HookLists::MarkStale(owner_);
    TreeRevision::Advance();
    if (parent_) {
        MoveWithin(parent_->children_, from, index);
    } else if (Scene* scene = owner_.scene_) {
        MoveWithin(scene->roots_, from, index);
    }
}

void Transform::SetAsLastSibling() {
    // MoveWithin clamps this to the end of the list.
    SetSiblingIndex(std::numeric_limits<int>::max());
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    // One path segment is resolved per pass. For "a/b" the first pass picks the first living child
    // "a" and the second looks for "b" under it. There is no backtracking: if that "a" lacks a
    // "b", the result is null even when a later sibling "a" has one.
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view name = std::string_view(path).substr(
            start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_.IsAlive() && child->owner_.Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // Undoes the parent's rotation on the left, mirroring the product in Rotation.
    localRotation_ = parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then translation; InverseTransformPoint undoes these in reverse order,
    // so the two must change together.
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Divide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::LookAt(Vector3 worldTarget) {
    Vector3 direction = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (direction.SqrMagnitude() < 1e-10f)
        return;
    SetRotation(Quaternion::LookRotation(direction));
}

}  // namespace platform
