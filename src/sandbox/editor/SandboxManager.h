#pragma once
// The sandbox scene's controller: loads the asset groups and the plain table documents, builds the
// palette and a default floor, then runs the make (edit) and play (test) states, switched by Tab.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class NavMeshSurface;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class Cube;
class CubeContainer;
class CubeSlotController;
class SandboxCameraController;
class SandboxDummy;
class SandboxMapDataSO;
class SandboxPlayer;

class SandboxManager : public platform::Component {
public:
    // Error: the tables could not be read; the editor stops there.
    enum class STATE { LoadAsset = 0, Init = 1, Make = 2, Play = 3, Error = 4 };
    enum class PROC_STATE { Proc = 0, Lock = 1 };

    // The asset groups loaded before anything else, in load order.
    static const std::vector<std::string>& AssetGroups();

    STATE state = STATE::LoadAsset;
    PROC_STATE procState = PROC_STATE::Proc;
    platform::Text* textMode = nullptr;
    platform::Text* textGuide = nullptr;
    bool isShowGuide = true;
    CubeSlotController* cubeSlotController = nullptr;
    CubeContainer* cubeContainer = nullptr;
    SandboxCameraController* sbCamCtrl = nullptr;
    platform::Handle<platform::GameObject> goShowCube;
    platform::Handle<Cube> showCube;
    platform::Handle<platform::GameObject> hitCube;
    std::string nextCubeKey = "GroundCube";
    std::string curCubeKey;
    platform::Vector3 prevMousePos{};
    platform::Vector3 prevCubePos{};
    bool makeCubeX = false;
    bool makeCubeY = false;
    bool makeCubeZ = false;
    platform::Handle<SandboxPlayer> sandboxPlayer;
    std::vector<platform::NavMeshSurface*> surfaces;
    std::vector<platform::Handle<SandboxDummy>> sandboxDummies;
    platform::Vector3 DefaultMapSize{10, 1, 10};
    std::string defaultCubeKey;
    std::shared_ptr<SandboxMapDataSO> LoadMapData;
    // Folder of the plain table documents; empty: the data folder's "../../ServerData/" when it
    // exists, else the shipped content's tables.
    std::filesystem::path tableFolder;
    // The reason the editor stopped, when it is in the error state.
    std::string errorMessage;

    void SetState(STATE newState, PROC_STATE newProcState);
    void ShowCube(platform::Transform* hit, platform::Vector3 normal);
    void ActiveShowCube(bool isActive);
    platform::GameObject* MakeCube(const std::string& cubeKey, platform::Vector3 pos,
                                   platform::Transform* parent);
    void MakeShowCube();
    void SetNextCube(const std::string& cubeKey);
    void ShowGuide();
    void ShowGuardCube(bool flag);
    bool CanSaveMap() const;
    bool IsLoadedMap() const { return LoadMapData != nullptr; }
    std::vector<Cube*> GetCubesNew() const;
    void LoadMap();
    // The authoring tool's save: the current cubes replace the map of that name in the data folder.
    bool SaveMap(const std::string& mapName) const;
    void NavigationBaker();
    void SpawnPlayer();
    void ResetPlayer();
    void RemovePlayer();
    void SpawnDummy();
    void RemoveDummy();

    // The table folder Init reads.
    std::filesystem::path TableFolder() const;

    void Start() override;
    void Update() override;

private:
    void LoadAssets();
    bool Init();
    void MakeDefaultMap();
    void ProcMake();
    void RemoveHitCube();
    void SetGuide();
    platform::Vector3 PointerPosition() const;
    bool PointerMovedFromPrev() const;

    int loadedGroups_ = 0;
};

}  // namespace tqv
