/*
 * Entries, by a player or by anything else, leave the portal's state unchanged.
 */
#include "sandbox/cubes/DungeonPortalCube.h"

#include "framework/TagKey.h"
#include "platform/GameObject.h"

namespace tqv {

void DungeonPortalCube::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().CompareTag(TagKey::Player))
        return;
}

}  // namespace tqv
