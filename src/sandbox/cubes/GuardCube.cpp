/*
 * Looks the child up on first use and keeps its handle; without such a child, showing and hiding
 * do nothing.
 */
#include "sandbox/cubes/GuardCube.h"

#include "platform/Transform.h"

namespace tqv {

void GuardCube::SetRenderShown(bool shown) {
    if (!render)
        if (platform::Transform* child = transform().Find(RenderName))
            render = platform::MakeHandle(&child->gameObject());
    if (platform::GameObject* look = render.Get())
        look->SetActive(shown);
}

}  // namespace tqv
