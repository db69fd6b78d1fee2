#pragma once
// A portal between the rooms of a dungeon map; its direction names the side it leads to.
#include <array>
#include <string_view>

#include "sandbox/cubes/Cube.h"

namespace tqv {

class DungeonPortalCube : public Cube {
public:
    enum class PortalDir { East = 0, West = 1, South = 2, North = 3 };
    static constexpr std::array<std::string_view, 4> kPortalDirNames{"East", "West", "South", "North"};

    PortalDir portalDir = PortalDir::East;

    // What a player's entry does is the game mode's; the own handler keeps it out of the overlap list.
    void OnTriggerEnter(platform::Collider&) override {}
};

}  // namespace tqv
