#pragma once
// A spawn point of one monster of the mob table.
#include "sandbox/cubes/SpawnCube.h"

namespace tqv {

class SpawnMonsterCube : public SpawnCube {
public:
    int mobTableId = 0;
    int mobId = 0;
};

}  // namespace tqv
