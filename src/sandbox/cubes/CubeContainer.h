#pragma once
// The parent of every cube of a sandbox map. It builds a map from its records, keeps the cubes of
// each kind a game mode asks about (spawn points, switch links, warp arrivals, bush groups,
// portals, guard cubes, the goal, respawning cubes), answers the spawn queries and shrinks the map
// ring by ring for a closing arena.
//
// Cubes can be destroyed from outside (an explosion, the end of a fall, the editor), so every list
// holds handles and every scan skips and drops the cubes that are gone.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "sandbox/cubes/CubeData.h"
#include "sandbox/cubes/DungeonPortalCube.h"

namespace tqv {

class Cube;
class GoalCube;
class SandboxMapDataSO;
class SinglePlayPortalArriveCube;
class SinglePlayPortalCube;
class SpawnMonsterCube;
class TriggerCube;

class CubeContainer : public platform::Component {
public:
    using PortalCallback = std::function<void(DungeonPortalCube::PortalDir, int)>;
    template <typename T>
    using Handles = std::vector<platform::Handle<T>>;

    std::vector<platform::Vector3> spawnPosList;
    std::vector<Settings::CubeData> normalCubeData;
    Handles<SpawnMonsterCube> spawnMonsterCubeList;
    platform::Handle<GoalCube> targetGoalCube;
    std::map<int, Handles<TriggerCube>> bushCubeDict;
    std::map<DungeonPortalCube::PortalDir, std::vector<platform::Vector3>> portalCubePosListDict;
    Handles<SinglePlayPortalCube> singlePlayPortalCubes;
    Handles<SinglePlayPortalArriveCube> singlePlayPortalArriveCubes;
    platform::Handle<Cube> spawnBallCube;
    Handles<Cube> cubes;
    Handles<Cube> respawnCubes;
    platform::Vector3 minMapPos{};
    platform::Vector3 maxMapPos{};
    int remainMapSize = 0;
    std::map<int, Handles<Cube>> linkedSwitchCubes;
    std::map<int, Handles<Cube>> warpArriveCubes;
    PortalCallback singlePlayerPortalCallback;

    // Adds the map's cubes under this container. A record whose key is not in the cube table, or
    // whose template is missing or carries no Cube, is skipped with its key and id logged.
    void GenerateCubes(const SandboxMapDataSO& mapData, int remainSize, bool isEdit);
    void DestroyAllCubes();
    // The Cube of every direct child, in child order.
    std::vector<Cube*> GetAllCubes() const;
    Cube* GetCube(int cubeId) const;
    void RemoveCube(Cube* cube);

    // A random spawn point; zero without one.
    platform::Vector3 GetRandomSpawnPos() const;
    // Strictly inside the mob spawn range on x and z.
    bool InSpawnRange(platform::Vector3 pos) const;
    // A random point of the mob spawn range at height 0.5; zero without a range.
    platform::Vector3 GetRandomPosInRangeCube() const;
    // A point at height 0.5 and distance dist from orgPos on the ground plane, in a random
    // direction or the opposite one, inside the mob spawn range; zero when neither is.
    platform::Vector3 GetRandomPosInRangeCube(platform::Vector3 orgPos, float dist) const;

    void ShowGuardCube();
    void HideGuardCube();
    GoalCube* GetGoalCube() const;
    Cube* GetSpawnBallCube() const;
    void HideBushCube(int groupId, bool isHide);
    void SwitchOn(int switchId, bool isOn);
    // A random live arrival of the warp; none when it has none.
    Cube* GetWarpArriveCube(int warpId);

    void RegisterRespawnCube(int cubeId);
    void RespawnCube(int cubeId);

    // Starts the fall of every cube on the map's outer ring and moves the ring one unit inward.
    void RemoveBoundaryCubes();
    bool ExistRemainDestroyCube();
    bool IsDestroyPos(platform::Vector3 pos) const;
    bool IsNextDestroyPos(platform::Vector3 pos) const;

    std::vector<SinglePlayPortalCube*> GetAllSinglePlayPortalCubes() const;
    void SetSinglePlayPortalCallback(PortalCallback callback) {
        singlePlayerPortalCallback = std::move(callback);
    }
    void EnterSinglePlayPortalCube(DungeonPortalCube::PortalDir portalDir, int portalId) const;
    SinglePlayPortalArriveCube* GetSinglePlayPortalArriveCube(DungeonPortalCube::PortalDir portalDir,
                                                              int portalId) const;

    void Update() override;

private:
    Cube* MakeCube(const Settings::CubeData& record, const std::string& prefabPath, bool isEdit);
    void GrowBounds(platform::Vector3 pos);
    void ApplyKindSetting(Cube& cube, const Settings::CubeData& record, const std::string& cubeType,
                          bool isEdit);
    // The mob spawn range cube, or none after logging its absence.
    const Cube* SpawnRangeCube() const;
    void PruneCubes();
};

}  // namespace tqv
