#pragma once
// A spawn point; its guide mark shows in the editor only.
#include "sandbox/cubes/Cube.h"

namespace tqv {

class SpawnCube : public Cube {
public:
    bool isHideGuide = true;

    void HideGuide() {
        if (isHideGuide)
            HideGuideChild();
    }
};

}  // namespace tqv
