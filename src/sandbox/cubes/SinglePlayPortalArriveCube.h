#pragma once
// Where a player arrives through a single-play portal of the same direction and id.
#include "sandbox/cubes/DungeonPortalCube.h"

namespace tqv {

class SinglePlayPortalArriveCube : public DungeonPortalCube {
public:
    int portalId = 0;

    void OnTriggerEnter(platform::Collider&) override {}
    void HideGuide() { HideGuideChild(); }
};

}  // namespace tqv
