#pragma once
// The area where mobs of a single-play map appear; the container finds it by its key.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class SinglePlayMobSpawnRangeCube : public Cube {
public:
    static constexpr const char* Key = "SinglePlayMobSpawnRangeCube";
};

}  // namespace tqv
