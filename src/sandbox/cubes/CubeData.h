#pragma once
// One cube of a sandbox map as saved: its place in the list, its key in the cube table, its
// placement and the data of its kind.
#include <string>

#include "platform/Math.h"
#include "sandbox/cubes/DungeonPortalCube.h"

namespace tqv::Settings {

struct CubeData {
    int id = 0;
    std::string cubeKey;
    platform::Vector3 pos{};
    platform::Quaternion rot{};
    platform::Vector3 scale = platform::Vector3::One();
    int mobTableId = 0;
    int mobId = 0;
    int itemTableId = 0;
    std::string itemIds;
    int bushGroupId = 0;
    DungeonPortalCube::PortalDir PortalDir = DungeonPortalCube::PortalDir::East;
    int portalId = 0;
    int linkedSwitchId = 0;
    int switchId = 0;
    int warpId = 0;

    CubeData() = default;
    CubeData(int id, std::string cubeKey, platform::Vector3 pos, platform::Quaternion rot,
             platform::Vector3 scale)
        : id(id), cubeKey(std::move(cubeKey)), pos(pos), rot(rot), scale(scale) {}

    void SetSpawnMonsterCubeData(int tableId, int monsterId) {
        mobTableId = tableId;
        mobId = monsterId;
    }
    void SetItemData(int tableId, std::string ids) {
        itemTableId = tableId;
        itemIds = std::move(ids);
    }
    void SetBushGroupId(int groupId) { bushGroupId = groupId; }
    void SetPortalDir(DungeonPortalCube::PortalDir portalDir) { PortalDir = portalDir; }
    void SetPortalDir(DungeonPortalCube::PortalDir portalDir, int portal) {
        PortalDir = portalDir;
        portalId = portal;
    }

    friend bool operator==(const CubeData&, const CubeData&) = default;
};

}  // namespace tqv::Settings
