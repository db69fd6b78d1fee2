/*
 * Decides whether a widget accepts input from its own flag and state and the canvas groups found
 * from its object up to the root.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace platform {
namespace {

bool BlockedByCanvasGroup(const Transform& node) {
    for (const Transform* t = &node; t; t = t->Parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->interactable)
                return true;
    return false;
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && !BlockedByCanvasGroup(transform());
}

}  // namespace platform
