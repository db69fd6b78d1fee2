#pragma once
// An arrival of the warps of the same warp id.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class WarpArriveCube : public Cube {
public:
    int warpId = 0;
};

}  // namespace tqv
