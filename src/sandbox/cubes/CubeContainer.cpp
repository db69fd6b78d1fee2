/*
 * Turns a map's saved records into live cubes, files them under the lookups their kinds need, and
 * answers later queries from those lookups. Generation comes first: it resets the bounds, then
 * instantiates, initialises and files a cube for each usable record. Cubes may die elsewhere, so
 * the code either prunes a list of handles before using it or copies out the live pointers. Update
 * drives the respawn timers, while RemoveBoundaryCubes shrinks the shared bounds that decide which
 * cubes fall.
 */
#include "sandbox/cubes/CubeContainer.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/GoalCube.h"
#include "sandbox/cubes/GuardCube.h"
#include "sandbox/cubes/NormalCube.h"
#include "sandbox/cubes/SandboxMapDataSO.h"
#include "sandbox/cubes/SinglePlayMobSpawnRangeCube.h"
#include "sandbox/cubes/SinglePlayPortalArriveCube.h"
#include "sandbox/cubes/SinglePlayPortalCube.h"
#include "sandbox/cubes/SpawnCube.h"
#include "sandbox/cubes/SpawnMonsterCube.h"
#include "sandbox/cubes/SwitchCube.h"
#include "sandbox/cubes/TriggerCube.h"
#include "sandbox/cubes/WarpArriveCube.h"
#include "sandbox/cubes/WarpCube.h"

namespace tqv {
namespace {

// Shrinks the stored list itself, so afterwards its size counts live objects and its handles can
// be dereferenced until something is destroyed.
template <typename T>
void Prune(CubeContainer::Handles<T>& list) {
    std::erase_if(list, [](const auto& h) { return !h; });
}

// Leaves the stored list alone, so const methods can use it. The pointers are a snapshot for
// immediate use: the list may change during a loop over them, but they do not notice a later
// destruction.
template <typename T>
std::vector<T*> Live(const CubeContainer::Handles<T>& list) {
    std::vector<T*> live;
    for (const auto& h : list)
        if (T* t = h.Get())
            live.push_back(t);
    return live;
}

template <typename Kind>
Kind* KindIn(Cube& cube) {
    return cube.gameObject().GetComponentInChildren<Kind>(true);
}

}  // namespace

// Adds to whatever the lists already hold; only the bounds and the protected size start afresh, so
// building another map calls for DestroyAllCubes first.
void CubeContainer::GenerateCubes(const SandboxMapDataSO& mapData, int remainSize, bool isEdit) {
    // Both corners start at the origin, so the bounds include it wherever the cubes are: cubes at
    // x 2 and x 5 give 0 to 5, not 2 to 5.
    minMapPos = maxMapPos = {};
    remainMapSize = remainSize;
    const DataManager* tables = DataManager::Instance();
    if (!tables) {
        Log::Error("CubeContainer.GenerateCubes: the cube table is not loaded");
        return;
    }
    for (const Settings::CubeData& record : mapData.cubeData) {
        const Entity::CubeData* row = tables->Cube().GetByKey(record.cubeKey);
        if (!row) {
            Log::Error("CubeContainer.GenerateCubes: no cube table row", record.cubeKey, record.id);
            continue;
        }
        Cube* cube = MakeCube(record, row->TemplatePath, isEdit);
        if (!cube) {
            Log::Error("CubeContainer.GenerateCubes: no cube template", record.cubeKey, record.id);
            continue;
        }
        cubes.push_back(platform::MakeHandle(cube));
        // The id is kept on the cube so that RemoveBoundaryCubes can find its group again. Zero or
        // less means no link and makes no group.
        cube->LinkedSwitchId = record.linkedSwitchId;
        if (record.linkedSwitchId > 0)
            linkedSwitchCubes[record.linkedSwitchId].push_back(platform::MakeHandle(cube));
        GrowBounds(record.pos);
        ApplyKindSetting(*cube, record, row->CubeType, isEdit);
    }
}

Cube* CubeContainer::MakeCube(const Settings::CubeData& record, const std::string& prefabPath, bool isEdit) {
    auto* prototype = AssetManager::Instance().GetAsset<platform::GameObject>("Prefab", prefabPath);
    if (!prototype)
        return nullptr;
    platform::GameObject* instance = platform::Instantiate(*prototype, record.pos, record.rot, &transform());
    if (!instance)
        return nullptr;
    instance->transform().SetLocalScale(record.scale);
    Cube* cube = instance->GetComponent<Cube>();
    if (!cube) {
        // Without this the rejected instance would stay behind as a child of the container.
        platform::Destroy(instance);
        return nullptr;
    }
    // The id is in place before Init runs, but the switch link and the kind's own data are not:
    // GenerateCubes fills them in afterwards.
    cube->id = record.id;
    cube->Init(record.cubeKey, isEdit);
    return cube;
}

// Only ever widens the box. As it starts at the origin, min stays at or below zero and max at or
// above it, which the clamp in RemoveBoundaryCubes builds on.
void CubeContainer::GrowBounds(platform::Vector3 pos) {
    minMapPos = {std::min(minMapPos.x, pos.x), std::min(minMapPos.y, pos.y), std::min(minMapPos.z, pos.z)};
    maxMapPos = {std::max(maxMapPos.x, pos.x), std::max(maxMapPos.y, pos.y), std::max(maxMapPos.z, pos.z)};
}

// The table's type string picks the branch, not the component's class: "SpawnBallCube" and
// "SpawnCube" both look for a SpawnCube, yet only the latter adds a spawn point. A type without a
// branch gets no further data.
void CubeContainer::ApplyKindSetting(Cube& cube, const Settings::CubeData& record,
                                     const std::string& cubeType, bool isEdit) {
    if (cubeType == "SpawnBallCube") {
        auto* spawn = KindIn<SpawnCube>(cube);
        // A later ball spawn replaces an earlier one, whereas the goal below keeps the first that
        // is still alive.
        spawnBallCube = platform::MakeHandle<Cube>(spawn);
        if (spawn && !isEdit)
            spawn->HideGuide();
    } else if (cubeType == "DungeonPortalCube") {
        if (auto* portal = KindIn<DungeonPortalCube>(cube)) {
            portal->portalDir = record.PortalDir;
            // Stores a position, not a handle, so the entry does not follow the portal if it
            // moves.
            portalCubePosListDict[portal->portalDir].push_back(cube.GetPosition());
        }
    } else if (cubeType == "SinglePlayPortalArriveCube") {
        if (auto* arrive = KindIn<SinglePlayPortalArriveCube>(cube)) {
            arrive->portalDir = record.PortalDir;
            arrive->portalId = record.portalId;
            singlePlayPortalArriveCubes.push_back(platform::MakeHandle(arrive));
            if (!isEdit)
                arrive->HideGuide();
        }
    } else if (cubeType == "SpawnMonsterCube") {
        if (auto* spawn = KindIn<SpawnMonsterCube>(cube)) {
            spawn->mobTableId = record.mobTableId;
            spawn->mobId = record.mobId;
            spawnMonsterCubeList.push_back(platform::MakeHandle(spawn));
            if (!isEdit)
                spawn->HideGuide();
        }
    } else if (cubeType == "WarpArriveCube") {
        if (auto* arrive = KindIn<WarpArriveCube>(cube)) {
            arrive->warpId = record.warpId;
            warpArriveCubes[record.warpId].push_back(platform::MakeHandle<Cube>(arrive));
        }
    } else if (cubeType == "SinglePlayPortalCube") {
        if (auto* portal = KindIn<SinglePlayPortalCube>(cube)) {
            portal->portalDir = record.PortalDir;
            portal->portalId = record.portalId;
            // The callback holds a handle instead of this, so a portal entered after the container
            // is gone does nothing.
            const auto self = platform::MakeHandle(this);
            portal->SetPortalCallback([self](DungeonPortalCube::PortalDir dir, int id) {
                if (CubeContainer* container = self.Get())
                    container->EnterSinglePlayPortalCube(dir, id);
            });
            singlePlayPortalCubes.push_back(platform::MakeHandle(portal));
        }
    } else if (cubeType == "GoalCube") {
        if (auto* goal = KindIn<GoalCube>(cube)) {
            goal->HideGuide();
            if (!targetGoalCube)
                targetGoalCube = platform::MakeHandle(goal);
        }
    } else if (cubeType == "GuardCube") {
        if (auto* guard = KindIn<GuardCube>(cube); guard && !isEdit)
            guard->HideCube();
    } else if (cubeType == "SwitchCube") {
        if (auto* button = KindIn<SwitchCube>(cube))
            button->switchId = record.switchId;
    } else if (cubeType == "TriggerCube") {
        if (auto* trigger = KindIn<TriggerCube>(cube)) {
            trigger->BushTriggerData.groupId = record.bushGroupId;
            bushCubeDict[record.bushGroupId].push_back(platform::MakeHandle(trigger));
        }
    } else if (cubeType == "WarpCube") {
        if (auto* warp = KindIn<WarpCube>(cube))
            warp->warpId = record.warpId;
    } else if (cubeType == "NormalCube") {
        if (auto* normal = KindIn<NormalCube>(cube))
            normal->SetItemData(record.itemTableId, record.itemIds);
    } else if (cubeType == "SpawnCube") {
        spawnPosList.push_back(record.pos);
        if (auto* spawn = KindIn<SpawnCube>(cube); spawn && !isEdit)
            spawn->HideGuide();
    }
}

// Works from the children, not from the cubes list, so it also takes down cubes that are already
// unlisted but still falling. Spawn points and portal positions are plain vectors that never
// expire, so they would carry over into the next map if not cleared.
void CubeContainer::DestroyAllCubes() {
    for (Cube* cube : GetAllCubes())
        platform::Destroy(&cube->gameObject());
    spawnPosList.clear();
    normalCubeData.clear();
    spawnMonsterCubeList.clear();
    bushCubeDict.clear();
    portalCubePosListDict.clear();
    cubes.clear();
    respawnCubes.clear();
    linkedSwitchCubes.clear();
    warpArriveCubes.clear();
    singlePlayPortalCubes.clear();
    singlePlayPortalArriveCubes.clear();
}

// Built anew on each call, so callers may destroy cubes while looping over the result. Children
// that are no longer alive are left out.
std::vector<Cube*> CubeContainer::GetAllCubes() const {
    std::vector<Cube*> all;
    for (platform::Transform* child : transform().Children())
        if (child->gameObject().IsAlive())
            if (Cube* cube = child->gameObject().GetComponent<Cube>())
                all.push_back(cube);
    return all;
}

Cube* CubeContainer::GetCube(int cubeId) const {
    for (Cube* cube : GetAllCubes())
        if (cube->id == cubeId)
            return cube;
    return nullptr;
}

// Only unlists: the object lives on, and the other lookups keep their handles to it. Dead handles
// are swept out in the same pass.
void CubeContainer::RemoveCube(Cube* cube) {
    std::erase_if(cubes, [cube](const auto& h) { return !h || h.Get() == cube; });
}

void CubeContainer::PruneCubes() {
    Prune(cubes);
}

platform::Vector3 CubeContainer::GetRandomSpawnPos() const {
    if (spawnPosList.empty())
        return {};
    // The upper bound of the integer Range has to be exclusive: three points draw index 0, 1 or 2.
    return spawnPosList[platform::Random::Engine().Range(0, static_cast<int>(spawnPosList.size()))];
}

// Takes the first child with the key and remembers nothing, so each query costs a scan of the
// children, plus a log line when there is no range.
const Cube* CubeContainer::SpawnRangeCube() const {
    for (const Cube* cube : GetAllCubes())
        if (cube->cubeKey == SinglePlayMobSpawnRangeCube::Key)
            return cube;
    Log::Print("SinglePlayMobSpawnRangeCube not Exist");
    return nullptr;
}

// The range cube's position is the centre and its scale the size; rotation and height are ignored.
// At x 10 with scale 4 the range runs from 8 to 12, and 8 itself is outside.
bool CubeContainer::InSpawnRange(platform::Vector3 pos) const {
    const Cube* range = SpawnRangeCube();
    if (!range)
        return false;
    const platform::Vector3 p = range->transform().Position();
    const platform::Vector3 s = range->transform().LocalScale();
    return p.x - s.x / 2 < pos.x && pos.x < p.x + s.x / 2 && p.z - s.z / 2 < pos.z && pos.z < p.z + s.z / 2;
}

platform::Vector3 CubeContainer::GetRandomPosInRangeCube() const {
    const Cube* range = SpawnRangeCube();
    if (!range)
        return {};
    const platform::Vector3 p = range->transform().Position();
    const platform::Vector3 s = range->transform().LocalScale();
    auto& random = platform::Random::Engine();
    const float x = random.Range(p.x - s.x / 2, p.x + s.x / 2);
    const float z = random.Range(p.z - s.z / 2, p.z + s.z / 2);
    return {x, 0.5f, z};
}

// Draws one angle and tries it and its opposite, so it can return zero although another direction
// would fit. From the centre of a 4 by 4 range, dist 1 always succeeds, while dist 3 always fails
// because the corners are only about 2.83 away. The height tells the results apart: a found point
// has y 0.5, a failure y 0.
platform::Vector3 CubeContainer::GetRandomPosInRangeCube(platform::Vector3 orgPos, float dist) const {
    const float angle = platform::Random::Engine().Range(0.0f, 360.0f);
    const platform::Vector3 centre{orgPos.x, 0.5f, orgPos.z};
    for (const float turn : {angle, angle + 180}) {
        const platform::Vector3 offset =
            platform::Quaternion::AngleAxis(turn, platform::Vector3::Up()) * platform::Vector3{0, 0, dist};
        const platform::Vector3 candidate{centre.x + offset.x, 0.5f, centre.z + offset.z};
        if (InSpawnRange(candidate))
            return candidate;
    }
    return {};
}

// Tests the class of each child's Cube, so guards need no list of their own.
void CubeContainer::ShowGuardCube() {
    for (Cube* cube : GetAllCubes())
        if (auto* guard = dynamic_cast<GuardCube*>(cube))
            guard->ShowCube();
}

void CubeContainer::HideGuardCube() {
    for (Cube* cube : GetAllCubes())
        if (auto* guard = dynamic_cast<GuardCube*>(cube))
            guard->HideCube();
}

GoalCube* CubeContainer::GetGoalCube() const {
    return targetGoalCube.Get();
}

Cube* CubeContainer::GetSpawnBallCube() const {
    return spawnBallCube.Get();
}

void CubeContainer::HideBushCube(int groupId, bool isHide) {
    // An unknown group is ignored; indexing the map instead of using find would create an empty
    // group for it.
    auto found = bushCubeDict.find(groupId);
    if (found == bushCubeDict.end())
        return;
    Prune(found->second);
    for (TriggerCube* bush : Live(found->second))
        bush->HideBushCube(isHide);
}

void CubeContainer::SwitchOn(int switchId, bool isOn) {
    auto found = linkedSwitchCubes.find(switchId);
    if (found == linkedSwitchCubes.end())
        return;
    Prune(found->second);
    // SwitchOn and SwitchOff are virtual, and looping over a snapshot keeps the iteration valid if
    // an override changes the group.
    for (Cube* cube : Live(found->second)) {
        if (isOn)
            cube->SwitchOn();
        else
            cube->SwitchOff();
    }
}

Cube* CubeContainer::GetWarpArriveCube(int warpId) {
    auto found = warpArriveCubes.find(warpId);
    if (found == warpArriveCubes.end())
        return nullptr;
    // Pruning before the draw gives each listed arrival that is alive the same chance and keeps a
    // dead handle from being picked.
    Prune(found->second);
    if (found->second.empty())
        return nullptr;
    return found->second[platform::Random::Engine().Range(0, static_cast<int>(found->second.size()))].Get();
}

void CubeContainer::RegisterRespawnCube(int cubeId) {
    // The loop dereferences handles unchecked, which only works after this prune.
    PruneCubes();
    for (const auto& handle : cubes) {
        if (handle->id != cubeId)
            continue;
        handle->StartRespawn = true;
        respawnCubes.push_back(handle);
        return;
    }
}

// Ends the wait before calling CompleteRespawn, so an override sees the timer already reset. The
// handle stays in respawnCubes until Update finds StartRespawn false and drops it.
void CubeContainer::RespawnCube(int cubeId) {
    PruneCubes();
    for (const auto& handle : cubes) {
        if (handle->id != cubeId)
            continue;
        handle->CurRespawnTime = 0;
        handle->StartRespawn = false;
        handle->CompleteRespawn();
        return;
    }
}

void CubeContainer::Update() {
    Prune(respawnCubes);
    for (Cube* cube : Live(respawnCubes)) {
        // A cube with canRespawn off stays listed with its timer frozen.
        if (!cube->StartRespawn || !cube->canRespawn)
            continue;
        // The timer is tested before it is advanced. With respawnTime 3 and frames of 0.5 s, six
        // frames bring it to 3 and the seventh calls Respawn. The call repeats each frame until
        // StartRespawn is cleared, as RespawnCube does.
        if (cube->respawnTime <= cube->CurRespawnTime)
            cube->Respawn();
        else
            cube->CurRespawnTime += platform::Time::DeltaTime();
    }
    std::erase_if(respawnCubes, [](const auto& h) { return !h || !h->StartRespawn; });
}

// The protected square wins over the ring. With bounds of -5 to 5 and remainMapSize 2, x 5 is on
// the ring and x 4 is not, while a cube at x 2, z 2 is kept even once the bounds have closed in to
// 2.
bool CubeContainer::IsDestroyPos(platform::Vector3 pos) const {
    const float remain = static_cast<float>(remainMapSize);
    if (std::abs(pos.x) <= remain && std::abs(pos.z) <= remain)
        return false;
    return pos.x <= minMapPos.x || pos.z <= minMapPos.z || pos.x >= maxMapPos.x || pos.z >= maxMapPos.z;
}

// The same test with the edge one unit further in: for bounds of -5 to 5 it also takes in x 4, the
// ring whose turn comes next.
bool CubeContainer::IsNextDestroyPos(platform::Vector3 pos) const {
    const float remain = static_cast<float>(remainMapSize);
    if (std::abs(pos.x) <= remain && std::abs(pos.z) <= remain)
        return false;
    return pos.x <= minMapPos.x + 1 || pos.z <= minMapPos.z + 1 || pos.x >= maxMapPos.x - 1 ||
           pos.z >= maxMapPos.z - 1;
}

// Also leaves the cubes list free of dead handles, which RemoveBoundaryCubes relies on when it
// dereferences them.
bool CubeContainer::ExistRemainDestroyCube() {
    PruneCubes();
    return std::any_of(cubes.begin(), cubes.end(),
                       [this](const auto& h) { return IsDestroyPos(h->GetPosition()); });
}

void CubeContainer::RemoveBoundaryCubes() {
    if (!ExistRemainDestroyCube())
        return;
    SoundManager::PlayOneShot(SoundChannel::UI, "DestroyMap");
    Handles<Cube> kept;
    for (const auto& handle : cubes) {
        Cube* cube = handle.Get();
        if (!IsDestroyPos(cube->GetPosition())) {
            kept.push_back(handle);
            continue;
        }
        // The cube stays alive until its fall ends, so its handles do not expire yet. Taking it
        // out of these lookups now keeps it from being switched, hidden as a bush or chosen as a
        // warp arrival on the way down.
        cube->FallCube();
        if (auto* trigger = dynamic_cast<TriggerCube*>(cube))
            if (auto group = bushCubeDict.find(trigger->BushTriggerData.groupId); group != bushCubeDict.end())
                std::erase(group->second, platform::MakeHandle(trigger));
        if (spawnBallCube.Get() == cube)
            spawnBallCube = nullptr;
        if (auto linked = linkedSwitchCubes.find(cube->LinkedSwitchId); linked != linkedSwitchCubes.end())
            std::erase(linked->second, handle);
        if (auto* arrive = dynamic_cast<WarpArriveCube*>(cube))
            if (auto warp = warpArriveCubes.find(arrive->warpId); warp != warpArriveCubes.end())
                std::erase(warp->second, handle);
    }
    cubes = std::move(kept);
    // Has to run before the bounds move. With bounds of -5 to 5, points at 5 and 4 go and 3 stays,
    // so nobody spawns on the ring that falls next.
    std::erase_if(spawnPosList,
                  [this](platform::Vector3 p) { return IsDestroyPos(p) || IsNextDestroyPos(p); });
    // Moves a bound one unit towards the origin and stops there: -5 becomes -4, and -0.5 becomes
    // 0. The stop keeps min from passing max. Height plays no part in the ring, so y is left
    // alone.
    auto inward = [](float bound, float step) {
        const float moved = bound + step;
        return step > 0 ? (moved >= 0 ? 0 : moved) : (moved <= 0 ? 0 : moved);
    };
    minMapPos.x = inward(minMapPos.x, 1);
    minMapPos.z = inward(minMapPos.z, 1);
    maxMapPos.x = inward(maxMapPos.x, -1);
    maxMapPos.z = inward(maxMapPos.z, -1);
}

// Being const, it filters dead portals from the result and leaves them in the list.
std::vector<SinglePlayPortalCube*> CubeContainer::GetAllSinglePlayPortalCubes() const {
    return Live(singlePlayPortalCubes);
}

// Calling an empty std::function would throw, so entering a portal before a callback is set does
// nothing.
void CubeContainer::EnterSinglePlayPortalCube(DungeonPortalCube::PortalDir portalDir, int portalId) const {
    if (singlePlayerPortalCallback)
        singlePlayerPortalCallback(portalDir, portalId);
}

// Direction and id must both match; if several arrivals do, the first in the list wins.
SinglePlayPortalArriveCube* CubeContainer::GetSinglePlayPortalArriveCube(
    DungeonPortalCube::PortalDir portalDir, int portalId) const {
    for (SinglePlayPortalArriveCube* arrive : Live(singlePlayPortalArriveCubes))
        if (arrive->portalDir == portalDir && arrive->portalId == portalId)
            return arrive;
    return nullptr;
}

}  // namespace tqv
