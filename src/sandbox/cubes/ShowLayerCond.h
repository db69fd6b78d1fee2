#pragma once
// One damage layer of a normal cube: shown once the cube's health ratio is at most hpRatio.
#include "platform/GameObject.h"

namespace tqv {

struct ShowLayerCond {
    platform::Handle<platform::GameObject> layerObj;
    float hpRatio = 0;

    int CompareTo(const ShowLayerCond& other) const {
        return hpRatio < other.hpRatio ? -1 : hpRatio > other.hpRatio;
    }
};

}  // namespace tqv
