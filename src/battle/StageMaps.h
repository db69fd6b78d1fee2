#pragma once
// The stage maps of the chapters and of challenge mode: a flat ground named "floor", four walls
// around it and the rectangle in which mobs may be placed. Each builds as the template of its map
// key.
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace tqv {

struct StageMapShape {
    std::string key;
    float groundWidth = 0;
    float groundDepth = 0;
    float spawnWidth = 0;
    float spawnDepth = 0;
};

class StageMaps {
public:
    static const std::vector<StageMapShape>& Shapes();
    // Registers one template per map key.
    static void RegisterTemplates();
    static void Build(platform::GameObject& root, const StageMapShape& shape);
};

}  // namespace tqv
