#pragma once
// A slippery floor.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class IceCube : public Cube {
public:
    float dampRatio = 0.002f;
};

}  // namespace tqv
