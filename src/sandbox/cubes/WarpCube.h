#pragma once
// A warp: sends players to an arrival of the same warp id.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class WarpCube : public Cube {
public:
    int warpId = 0;
};

}  // namespace tqv
