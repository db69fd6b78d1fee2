#pragma once
// The instantiated stage map of a run: its ground, walls and the mob spawn area.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tqv {

class IngameMap : public platform::Component {
public:
    // x and z uniformly random inside the mob spawn area (centre +- half its scale), height 0.5.
    platform::Vector3 GetRandomPosInRange() const;
};

}  // namespace tqv
