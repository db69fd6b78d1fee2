/*
 * Runs the sandbox editor as a state machine stepped by Update: assets load, Init reads the tables
 * and builds the default map, and Tab then switches between Make and Play, while Error is final.
 * In Make, the camera's ray calls ShowCube, which moves the ghost and remembers the hit cube, and
 * ProcMake turns mouse input into placing and removing from that shared state. Play bakes the
 * navigation surfaces and spawns the test body, and leaving it removes the body and the dummies.
 * Objects that can vanish on their own are held through handles and checked before use.
 */
#include "sandbox/editor/SandboxManager.h"

#include <cmath>

#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/NavMesh.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/CubeContainer.h"
#include "sandbox/cubes/SandboxMapDataSO.h"
#include "sandbox/editor/CubeSlotController.h"
#include "sandbox/editor/SandboxCameraController.h"
#include "sandbox/editor/SandboxDummy.h"
#include "sandbox/editor/SandboxPlayer.h"

namespace tqv {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::Vector3;

// How far the pointer must move from the last placement point before a drag step or removal.
constexpr float kPointerMoveThreshold = 0.5f;
// The test body and the dummies appear this far above a spawn point and drop onto it.
constexpr float kSpawnHeight = 1;

const char* StateName(SandboxManager::STATE state) {
    switch (state) {
        case SandboxManager::STATE::LoadAsset:
            return "LoadAsset";
        case SandboxManager::STATE::Init:
            return "Init";
        case SandboxManager::STATE::Make:
            return "Make";
        case SandboxManager::STATE::Play:
            return "Play";
        case SandboxManager::STATE::Error:
            return "Error";
    }
    return "";
}

// The first T in the scene of the object, inactive objects included.
template <typename T>
T* FindInScene(const platform::GameObject& near) {
    platform::Scene* scene = near.GetScene();
    if (!scene)
        return nullptr;
    for (platform::GameObject* root : scene->RootObjects())
        if (T* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

// Results follow the order of the scene's root objects and include inactive ones. An object
// without a scene gives an empty list.
template <typename T>
std::vector<T*> FindAllInScene(const platform::GameObject& near) {
    std::vector<T*> all;
    if (platform::Scene* scene = near.GetScene())
        for (platform::GameObject* root : scene->RootObjects())
            for (T* found : root->GetComponentsInChildren<T>(true))
                all.push_back(found);
    return all;
}

// A ray may hit a collider on a direct child of the cube, so the parent is tried as well. Deeper
// nesting is not searched and gives null.
Cube* CubeOfNode(const platform::GameObject& object) {
    if (auto* cube = object.GetComponent<Cube>())
        return cube;
    const platform::Transform* parent = object.transform().Parent();
    return parent ? parent->gameObject().GetComponent<Cube>() : nullptr;
}

platform::GameObject* PrefabTemplate(const std::string& name) {
    return AssetManager::Instance().GetAsset<platform::GameObject>("Prefab", name);
}

}  // namespace

const std::vector<std::string>& SandboxManager::AssetGroups() {
    static const std::vector<std::string> groups = {"Data",  "Prefab",   "Material",
                                                    "Image", "Skeleton", "GameEvent"};
    return groups;
}

// State changes go through here so that the mode label cannot fall behind the state.
void SandboxManager::SetState(STATE newState, PROC_STATE newProcState) {
    state = newState;
    procState = newProcState;
    if (textMode)
        textMode->text = std::string("[Mode] ") + StateName(state);
}

void SandboxManager::Start() {
    SetState(STATE::LoadAsset, PROC_STATE::Proc);
}

void SandboxManager::Update() {
    switch (state) {
        case STATE::LoadAsset:
            if (procState == PROC_STATE::Proc) {
                // Locking comes before the load for two reasons: the load starts once instead of
                // on each frame, and a load that completes at once can move on to Init without
                // being overwritten.
                SetState(STATE::LoadAsset, PROC_STATE::Lock);
                LoadAssets();
            }
            break;
        case STATE::Init:
            if (Init())
                SetState(STATE::Make, PROC_STATE::Proc);
            else
                SetState(STATE::Error, PROC_STATE::Lock);
            break;
        case STATE::Make:
            // Editing runs before the Tab check, so a cube placed in this same frame is still part
            // of the bake.
            ProcMake();
            if (Input::GetKeyDown(KeyCode::Tab)) {
                // The order matters: the ghost is put away first, the surfaces are baked from the
                // finished map, and the body is spawned last, which also gives the camera its
                // target.
                ActiveShowCube(false);
                NavigationBaker();
                if (sbCamCtrl) {
                    sbCamCtrl->ResetPos();
                    sbCamCtrl->isPlayMode = true;
                }
                SpawnPlayer();
                SetState(STATE::Play, PROC_STATE::Proc);
            }
            break;
        case STATE::Play:
            if (Input::GetKeyDown(KeyCode::R))
                ResetPlayer();
            if (Input::GetKeyDown(KeyCode::Q))
                SpawnDummy();
            if (Input::GetKeyDown(KeyCode::Tab)) {
                // The camera holds a plain pointer to the body's transform, so it is cleared
                // before RemovePlayer destroys the body.
                if (sbCamCtrl) {
                    sbCamCtrl->ResetPos();
                    sbCamCtrl->playTarget = nullptr;
                    sbCamCtrl->isPlayMode = false;
                }
                RemovePlayer();
                // The dummies also point at the body's transform and therefore go in the same
                // step.
                RemoveDummy();
                SetState(STATE::Make, PROC_STATE::Proc);
            }
            break;
        case STATE::Error:
            break;
    }
    // The guide is rebuilt each frame, so state changes, the toggle and an error message show up
    // without further calls.
    SetGuide();
}

void SandboxManager::LoadAssets() {
    loadedGroups_ = 0;
    const int total = static_cast<int>(AssetGroups().size());
    // Loading may outlast this component, so the callbacks hold a handle and return when it is
    // empty.
    auto alive = platform::MakeHandle(this);
    AssetManager::Instance().LoadAll(
        AssetGroups(),
        [alive, total](bool success, const std::string& group) {
            SandboxManager* self = alive.Get();
            if (!self)
                return;
            // A failed group is logged but still counted, and the completion callback ignores its
            // success flag, so the editor goes on to Init even when a group is missing.
            if (!success)
                Log::Error("Sandbox asset group failed to load: " + group);
            ++self->loadedGroups_;
            Log::Print("Load Assets " + std::to_string(self->loadedGroups_) + "/" + std::to_string(total));
        },
        [alive](bool, const std::string&) {
            SandboxManager* self = alive.Get();
            if (!self)
                return;
            Log::Print("Load Assets Complete!");
            // This just sets the state; the work of Init happens in a later Update.
            self->SetState(STATE::Init, PROC_STATE::Proc);
        });
}

// An explicitly set folder wins, then an existing ServerData folder, then the tables shipped with
// the content.
std::filesystem::path SandboxManager::TableFolder() const {
    if (!tableFolder.empty())
        return tableFolder;
    const std::filesystem::path serverData = platform::Paths::PersistentDataPath() / "../../ServerData/";
    std::error_code error;
    // The overload with an error code returns false on a failed lookup instead of throwing, which
    // leads to the fallback.
    if (std::filesystem::is_directory(serverData, error))
        return serverData;
    return platform::Paths::ContentRoot() / "tables";
}

// The tables must be read first, because the palette lists their rows and MakeCube looks its keys
// up there. False is returned for unreadable tables alone; a missing palette, container or camera
// does not stop the editor.
bool SandboxManager::Init() {
    const std::filesystem::path folder = TableFolder();
    const DataLoadResult loaded =
        DataManager::Initialize(folder.string(), std::make_shared<ClientDataByteReader>());
    if (!loaded.ok) {
        // The text is kept because SetGuide shows it on screen in the Error state.
        errorMessage = "Sandbox tables could not be read from " + folder.string() + ": " + loaded.error;
        Log::Error(errorMessage);
        return false;
    }

    cubeSlotController = FindInScene<CubeSlotController>(gameObject());
    if (cubeSlotController) {
        cubeSlotController->Build(this);
        cubeSlotController->ShowSlotUI();
    }
    cubeContainer = FindInScene<CubeContainer>(gameObject());
    surfaces = FindAllInScene<platform::NavMeshSurface>(gameObject());
    sbCamCtrl = FindInScene<SandboxCameraController>(gameObject());
    if (!sbCamCtrl)
        Log::Error("SandboxCameraController를 찾을 수 없습니다!");
    else
        sbCamCtrl->Init(this);

    // This follows the palette's Build, whose first selection sets nextCubeKey through
    // SetNextCube.
    curCubeKey = nextCubeKey;
    goShowCube = nullptr;
    isShowGuide = true;
    MakeDefaultMap();
    return true;
}

void SandboxManager::MakeDefaultMap() {
    // A temporary cube is made just to measure the collider size and is destroyed once the map is
    // laid out. If it cannot be made, no map is built.
    platform::GameObject* probe = MakeCube(defaultCubeKey, {}, nullptr);
    Cube* probeCube = probe ? probe->GetComponent<Cube>() : nullptr;
    if (!probeCube)
        return;
    const Vector3 s = probeCube->GetCollSize();
    const Vector3 n = DefaultMapSize;
    // Half the map's span, cut to a whole number, centres the grid. Ten cubes of size 1 give
    // trunc(4.5) = 4 and run from -4 to 5; ten of size 2 give 9 and run from -9 to 9.
    const float ox = std::trunc(s.x * (n.x - 1) * 0.5f);
    const float oz = std::trunc(s.z * (n.z - 1) * 0.5f);
    platform::Transform* parent = cubeContainer ? &cubeContainer->transform() : nullptr;
    for (float x = 0; x < n.x; ++x)
        for (float y = 0; y < n.y; ++y)
            for (float z = 0; z < n.z; ++z)
                MakeCube(defaultCubeKey,
                         {std::trunc(s.x * x - ox), std::trunc(s.y * y), std::trunc(s.z * z - oz)}, parent);
    platform::Destroy(probe);
}

// Returns null when the key has no table row, the template is missing or the instance has no Cube,
// so callers must check. A null parent leaves the cube outside the container, as for the ghost and
// the measuring probe.
platform::GameObject* SandboxManager::MakeCube(const std::string& cubeKey, Vector3 pos,
                                               platform::Transform* parent) {
    const DataManager* data = DataManager::Instance();
    const Entity::CubeData* row = data ? data->Cube().GetByKey(cubeKey) : nullptr;
    if (!row) {
        Log::Error("Cube key is not in the cube table: " + cubeKey);
        return nullptr;
    }
    platform::GameObject* cubeTemplate = PrefabTemplate(row->TemplatePath);
    if (!cubeTemplate)
        return nullptr;
    platform::GameObject* instance = platform::Instantiate(*cubeTemplate, parent);
    if (!instance)
        return nullptr;
    Cube* cube = instance->GetComponent<Cube>();
    if (!cube) {
        // The instance is already in the scene here, so it is destroyed before giving up.
        platform::Destroy(instance);
        Log::Error(cubeKey + "에 Cube Component를 확인해주세요!");
        return nullptr;
    }
    cube->Init(cubeKey, true);
    cube->SetPosition(pos);
    return instance;
}

void SandboxManager::MakeShowCube() {
    // If the cube cannot be made, both handles stay empty and the next ShowCube tries again.
    platform::GameObject* ghost = MakeCube(curCubeKey, {}, nullptr);
    goShowCube = platform::MakeHandle(ghost);
    showCube = platform::MakeHandle(ghost ? ghost->GetComponent<Cube>() : nullptr);
}

void SandboxManager::ShowCube(platform::Transform* hit, Vector3 normal) {
    // Made on the first hit, and again whenever the palette's choice has changed.
    if (!goShowCube.Get() || curCubeKey != nextCubeKey) {
        // The key is updated before the ghost is rebuilt because MakeShowCube reads curCubeKey.
        curCubeKey = nextCubeKey;
        if (platform::GameObject* old = goShowCube.Get())
            platform::Destroy(old);
        MakeShowCube();
    }
    platform::GameObject* ghost = goShowCube.Get();
    // A hit on the ghost or one of its children is ignored; otherwise the ghost would be stacked
    // on itself.
    if (!hit || (ghost && (hit == &ghost->transform() || hit->IsChildOf(ghost->transform()))))
        return;
    // Remembered for RemoveHitCube and for finding the drag axis in ProcMake.
    hitCube = platform::MakeHandle(&hit->gameObject());
    const Cube* c = CubeOfNode(hit->gameObject());
    const Vector3 s = c ? c->GetCollSize() : Vector3{};
    // The step is the hit cube's size along the face that was hit. A cube of size 1 at (3, 0, 2)
    // hit on top puts the ghost at (3, 1, 2). A slanted normal matches no case and leaves the step
    // at 0.
    float a = 0;
    if (normal == Vector3::Right() || normal == -Vector3::Right())
        a = s.x;
    else if (normal == Vector3::Forward() || normal == -Vector3::Forward())
        a = s.z;
    else if (normal == Vector3::Up() || normal == -Vector3::Up())
        a = s.y;
    if (Cube* ghostCube = showCube.Get()) {
        ghostCube->ClearCollObjs();
        ghostCube->SetPosition(hit->Position() + normal * a);
    }
}

void SandboxManager::ActiveShowCube(bool isActive) {
    if (platform::GameObject* ghost = goShowCube.Get())
        ghost->SetActive(isActive);
}

void SandboxManager::SetNextCube(const std::string& cubeKey) {
    // Only the key is stored here; the ghost is swapped at the next ShowCube.
    nextCubeKey = cubeKey;
}

void SandboxManager::ShowGuide() {
    isShowGuide = !isShowGuide;
}

void SandboxManager::ShowGuardCube(bool flag) {
    if (!cubeContainer)
        return;
    if (flag)
        cubeContainer->ShowGuardCube();
    else
        cubeContainer->HideGuardCube();
}

Vector3 SandboxManager::PointerPosition() const {
    const platform::Vector2 pointer = Input::MousePosition();
    return {pointer.x, pointer.y, 0};
}

bool SandboxManager::PointerMovedFromPrev() const {
    // Measured in pointer units: from (100, 100) a move to (101, 100) counts, while an unmoved
    // pointer gives 0 and does not.
    return Vector3::Distance(PointerPosition(), prevMousePos) >= kPointerMoveThreshold;
}

// Handles one frame of editing input. A left press places a cube and fixes the drag axis, Left
// Ctrl with the left button extends the row along it, and the right button removes. prevMousePos,
// prevCubePos and the three axis flags carry the drag from frame to frame.
void SandboxManager::ProcMake() {
    if (Input::GetKeyDown(KeyCode::F) && sbCamCtrl)
        sbCamCtrl->LookTarget();
    // Left Alt with the left button orbits the camera, so no editing may happen while Alt is held.
    if (Input::GetKey(KeyCode::LeftAlt))
        return;
    platform::GameObject* ghost = goShowCube.Get();
    Cube* ghostCube = showCube.Get();
    // Taken once at the start, so hiding the ghost further down does not affect this frame's
    // placing.
    const bool ghostShown = ghost && ghostCube && ghost->ActiveSelf();
    platform::Transform* container = cubeContainer ? &cubeContainer->transform() : nullptr;

    if (Input::GetMouseButtonDown(0) && ghostShown) {
        // Recorded even if placing is refused below. It also keeps the drag step from running in
        // the frame of the press, as the distance is then 0.
        prevMousePos = PointerPosition();
        if (!ghostCube->CanMakeRealCube())
            return;
        platform::GameObject* made = MakeCube(ghostCube->GetCubeKey(), ghostCube->GetPosition(), container);
        if (made) {
            prevCubePos = made->transform().Position();
            const platform::GameObject* hit = hitCube.Get();
            // The drag axis is the direction from the hit cube to the new one, with x checked
            // first, then y, then z, so at most one flag is set. A hit at (3, 0, 2) and a new cube
            // at (3, 1, 2) set makeCubeY. Without a hit cube no flag is set and dragging adds
            // nothing.
            const Vector3 h = hit ? hit->transform().Position() : prevCubePos;
            makeCubeX = prevCubePos.x != h.x;
            makeCubeY = !makeCubeX && prevCubePos.y != h.y;
            makeCubeZ = !makeCubeX && !makeCubeY && prevCubePos.z != h.z;
        }
    }
    // Movement is measured from the last recorded left-button point, so a right click right after
    // placing, with the pointer unmoved, removes nothing.
    if (Input::GetMouseButtonUp(1) && hitCube.Get() && PointerMovedFromPrev())
        RemoveHitCube();
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetMouseButton(0) && ghostShown &&
        PointerMovedFromPrev()) {
        prevMousePos = PointerPosition();
        // A step counts only if the ghost differs from the last cube along the drag axis alone.
        // After a cube at (3, 1, 2) on the y axis, a ghost at (3, 2, 2) is placed, while one at
        // (4, 2, 2) is skipped.
        const Vector3 d = ghostCube->GetPosition() - prevCubePos;
        const bool alongX = makeCubeX && d.x != 0 && d.y == 0 && d.z == 0;
        const bool alongY = makeCubeY && d.x == 0 && d.y != 0 && d.z == 0;
        const bool alongZ = makeCubeZ && d.x == 0 && d.y == 0 && d.z != 0;
        if (alongX || alongY || alongZ) {
            if (!ghostCube->CanMakeRealCube())
                return;
            MakeCube(ghostCube->GetCubeKey(), ghostCube->GetPosition(), container);
            // The next step is measured from this cube, so the row can turn back but cannot leave
            // its line.
            prevCubePos = ghostCube->GetPosition();
        }
    }
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetMouseButton(1)) {
        // The ghost is put away while cubes are being swept off.
        ActiveShowCube(false);
        if (hitCube.Get() && PointerMovedFromPrev())
            RemoveHitCube();
    }
    if (Input::GetMouseButtonUp(0)) {
        // Without a flag the Ctrl drag does nothing, so each row has to begin with a new press
        // that places a cube.
        makeCubeX = false;
        makeCubeY = false;
        makeCubeZ = false;
    }
}

void SandboxManager::RemoveHitCube() {
    platform::GameObject* hit = hitCube.Get();
    if (!hit)
        return;
    // The hit object may be a child holding the collider, so its cube is looked up first. An
    // object that belongs to no cube is left alone.
    if (Cube* cube = CubeOfNode(*hit))
        cube->DestroyCubeEdit();
}

void SandboxManager::SetGuide() {
    if (!textGuide)
        return;
    std::string guide = isShowGuide ? "GUIDE(Click Hide)" : "GUIDE(Click Show)";
    // The line lists are static and thus built on the first call, not each frame.
    static const std::vector<std::string> playLines = {
        "Tab : 모드 변경(Make)",   "방향키 : Player 이동", "Space : Player 점프",
        "Left Ctrl : Player 공격", "R : Player 리셋",      "Q : Dummy 생성",
    };
    static const std::vector<std::string> makeLines = {
        "Tab : 모드 변경(Play)",
        "마우스 왼클릭 : 큐브 1개 놓기",
        "Left Ctrl + 마우스 왼클릭 : 큐브 놓기",
        "마우스 오른클릭 : 큐브 1개 제거",
        "Left Ctrl + 마우스 오른클릭 : 큐브 제거",
        "---------------카메라---------------",
        "Left Alt + 마우스 왼클릭 : 카메라 회전",
        "마우스 휠 : 카메라 줌인/아웃",
        "마우스 휠 클릭 : 카메라 이동",
    };
    if (isShowGuide) {
        const std::vector<std::string>* lines = nullptr;
        // LoadAsset and Init have no lines of their own and show the header alone.
        if (state == STATE::Play)
            lines = &playLines;
        else if (state == STATE::Make)
            lines = &makeLines;
        if (lines)
            for (const std::string& line : *lines)
                guide += "\n" + line;
        if (state == STATE::Error)
            guide += "\n" + errorMessage;
    }
    textGuide->text = guide;
}

bool SandboxManager::CanSaveMap() const {
    if (state != STATE::Make) {
        Log::Error("[Mode] Make가 아닙니다.");
        return false;
    }
    return true;
}

std::vector<Cube*> SandboxManager::GetCubesNew() const {
    Log::Print("Save");
    // The ghost is made without the container as parent, so it does not belong to the container's
    // cubes. Without a container the list is empty.
    return cubeContainer ? cubeContainer->GetAllCubes() : std::vector<Cube*>{};
}

bool SandboxManager::SaveMap(const std::string& mapName) const {
    // Saving is refused outside Make, and the result otherwise is that of the map's own Save.
    if (!CanSaveMap())
        return false;
    SandboxMapDataSO map(mapName);
    map.ClearData();
    map.SetData(GetCubesNew());
    return map.Save();
}

void SandboxManager::LoadMap() {
    Log::Print("Load");
    if (!LoadMapData) {
        Log::Error("LoadMapData가 할당되있지 않습니다!");
        return;
    }
    if (!cubeContainer)
        return;
    // Both checks come first, so a missing map leaves the present cubes untouched. The old cubes
    // go before the new ones are generated, so the two sets do not mix.
    cubeContainer->DestroyAllCubes();
    cubeContainer->GenerateCubes(*LoadMapData, 0, true);
}

// Baking once on entering Play is enough for the editor's own changes, because ProcMake runs only
// in Make.
void SandboxManager::NavigationBaker() {
    for (platform::NavMeshSurface* surface : surfaces)
        if (surface)
            surface->BuildNavMesh();
}

void SandboxManager::SpawnPlayer() {
    // One body at a time: a live one is kept as it is.
    if (sandboxPlayer.Get())
        return;
    platform::GameObject* playerTemplate = PrefabTemplate("SandboxPlayer");
    platform::GameObject* player = playerTemplate ? platform::Instantiate(*playerTemplate) : nullptr;
    if (!player)
        return;
    sandboxPlayer = platform::MakeHandle(player->GetComponent<SandboxPlayer>());
    const Vector3 spawn = cubeContainer ? cubeContainer->GetRandomSpawnPos() : Vector3{};
    player->transform().SetPosition(spawn + Vector3::Up() * kSpawnHeight);
    if (sbCamCtrl)
        sbCamCtrl->SetTarget(&player->transform());
}

void SandboxManager::ResetPlayer() {
    SandboxPlayer* player = sandboxPlayer.Get();
    if (!player)
        return;
    const Vector3 spawn = cubeContainer ? cubeContainer->GetRandomSpawnPos() : Vector3{};
    player->transform().SetPosition(spawn + Vector3::Up() * kSpawnHeight);
    // Moving the body does not stop it, so speed from an earlier fall or jump is cleared here.
    player->RemoveAllVelocity();
}

void SandboxManager::RemovePlayer() {
    if (SandboxPlayer* player = sandboxPlayer.Get())
        platform::Destroy(&player->gameObject());
    // Emptying the handle lets the next SpawnPlayer create a new body.
    sandboxPlayer = nullptr;
}

void SandboxManager::SpawnDummy() {
    platform::GameObject* dummyTemplate = PrefabTemplate("SandboxDummy");
    platform::GameObject* object = dummyTemplate ? platform::Instantiate(*dummyTemplate) : nullptr;
    SandboxDummy* dummy = object ? object->GetComponent<SandboxDummy>() : nullptr;
    if (!dummy)
        return;
    const Vector3 spawn = cubeContainer ? cubeContainer->GetRandomSpawnPos() : Vector3{};
    const Vector3 at = spawn + Vector3::Up() * kSpawnHeight;
    // The agent is set in the dummy's Awake. A dummy that has one is placed with Warp so that the
    // agent starts from the spawn point.
    if (dummy->agent)
        dummy->agent->Warp(at);
    else
        object->transform().SetPosition(at);
    SandboxPlayer* player = sandboxPlayer.Get();
    // With no body the target is null, and the dummy then stands still.
    dummy->SetTarget(player ? &player->transform() : nullptr);
    sandboxDummies.push_back(platform::MakeHandle(dummy));
}

void SandboxManager::RemoveDummy() {
    while (!sandboxDummies.empty()) {
        // A dummy that was beaten may already have removed itself; its handle is then empty and is
        // simply dropped from the list.
        if (SandboxDummy* dummy = sandboxDummies.back().Get())
            platform::Destroy(&dummy->gameObject());
        sandboxDummies.pop_back();
    }
}

}  // namespace tqv
