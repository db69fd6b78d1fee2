#pragma once
// The "X" answer field of a quiz floor.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class XCube : public Cube {};

}  // namespace tqv
