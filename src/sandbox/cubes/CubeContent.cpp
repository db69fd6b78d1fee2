/*
 * Registers a builder for each cube template name, plus the JSON reader for sandbox map data.
 * RegisterCubeContent is the entry point: plain kinds go through Register, and kinds that need
 * extra children, animation or flags have a builder of their own. They all pass through
 * AddCubeBody, which gives a root its colliders, rigidbody and placeholder look and finally the
 * kind's component.
 */
#include "sandbox/cubes/CubeContent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/NameHash.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshFilter.h"
#include "platform/Physics.h"
#include "platform/SettingsAssets.h"
#include "platform/Templates.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/DungeonPortalCube.h"
#include "sandbox/cubes/GoalCube.h"
#include "sandbox/cubes/GoalpostCube.h"
#include "sandbox/cubes/GuardCube.h"
#include "sandbox/cubes/HideCube.h"
#include "sandbox/cubes/IceCube.h"
#include "sandbox/cubes/NormalCube.h"
#include "sandbox/cubes/OCube.h"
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
#include "sandbox/cubes/XCube.h"

namespace tqv {
namespace {

using platform::GameObject;

// The own collider sits just inside the one-unit grid cell, so a cube touching its neighbours'
// grid boxes does not overlap them; the grid box is what the editor's rays hit.
constexpr float kBodySize = 0.98f;

// A placeholder colour told apart by the template's name.
platform::Color LookOf(std::string_view name) {
    // Equal names give equal colours. Each channel maps one byte of the hash to the range 0.35 to
    // 0.95, so no template comes out near black: byte 0 gives 0.35, byte 128 about 0.65 and byte
    // 255 gives 0.95.
    const std::uint32_t hash = base::NameHash(name);
    const auto channel = [hash](int shift) {
        return 0.35f + 0.6f * static_cast<float>((hash >> shift) & 0xff) / 255;
    };
    return {channel(0), channel(8), channel(16), 1};
}

// The look every cube kind shares: a closed box the size of its body.
void AddLook(GameObject& root) {
    // Made on the first call and shared by all templates; it is const because a change would show
    // on every cube.
    static const auto box =
        std::make_shared<const platform::Mesh>(platform::Mesh::Box({kBodySize, kBodySize, kBodySize}));
    auto* look = root.AddComponent<platform::MeshFilter>();
    look->mesh = box;
    look->closed = true;
    look->color = LookOf(root.Name());
}

platform::Handle<GameObject> Child(GameObject& root, const std::string& name, bool active = true) {
    GameObject* child = GameObject::Create(name, &root.transform());
    child->SetActive(active);
    return platform::MakeHandle(child);
}

template <typename Kind>
Kind* AddCubeBody(GameObject& root) {
    auto* body = root.AddComponent<platform::BoxCollider>();
    body->isTrigger = true;
    body->size = {kBodySize, kBodySize, kBodySize};
    root.AddComponent<platform::Rigidbody>();
    AddLook(root);
    // Must bear this exact name to be found as the edit collider. Its box gets no size here;
    // Cube::ResizeEditCollider rounds the body's 0.98 up to 1 on each axis.
    GameObject* grid = GameObject::Create(Cube::EditColliderName, &root.transform());
    grid->AddComponent<platform::BoxCollider>();
    // The kind goes on last, when the colliders, the rigidbody and the grid child already exist.
    return root.AddComponent<Kind>();
}

template <typename Kind>
void BuildGuided(GameObject& root) {
    AddCubeBody<Kind>(root);
    // Cube::HideGuideChild goes by this name. The guide starts active, and CubeContainer has the
    // kind hide it when a map is built for play.
    Child(root, "Guide");
}

void BuildNormal(GameObject& root) {
    auto* animator = root.AddComponent<platform::Animator>();
    // The event sits at 0.5, the same figure as the clip's length, so NormalCube hears of it when
    // the animation has run out.
    animator->AddClip({"destroy", 0.5f, false, "", {{0.5f, NormalCube::EndDestroyAnimEvent}}});
    animator->AddClip({"respawn", 0.5f, false, "", {}});
    animator->AddTriggerTransition("isExplosion", "destroy");
    auto* cube = AddCubeBody<NormalCube>(root);
    cube->hp = 3;
    cube->canDestroy = true;
    // Both cracks start inactive and are listed from the lower threshold to the higher, the deep
    // one first.
    cube->showLayerCond = std::vector<ShowLayerCond>{{Child(root, "Crack_Deep", false), 0.3f},
                                                     {Child(root, "Crack", false), 0.6f}};
}

void BuildBush(GameObject& root) {
    root.AddComponent<platform::Animator>()->AddBoolStates("is_bush", "hidden", "shown");
    // The group is not known yet: CubeContainer writes the record's bushGroupId into the component
    // after instantiation.
    AddCubeBody<TriggerCube>(root)->triggerType = TriggerCube::TriggerType::Bush;
}

void BuildGuard(GameObject& root) {
    AddCubeBody<GuardCube>(root);
    // Taking the name from the class's own constant keeps the builder and GuardCube in step.
    Child(root, GuardCube::RenderName);
}

void BuildSinglePlayPortal(GameObject& root) {
    auto* portal = AddCubeBody<SinglePlayPortalCube>(root);
    // The order of the names fixes the indices in gates: 0 is 1x1, 1 is 2x2 and 2 is 3x3.
    for (const char* gate : {"Gate_1x1", "Gate_2x2", "Gate_3x3"})
        portal->gates.push_back(Child(root, gate, false));
    portal->gateClosed = Child(root, "GateClosed", false);
    portal->gateCleared = Child(root, "GateCleared", false);
}

template <typename Kind>
void Register(const std::string& name) {
    platform::Templates::Register(name, [](GameObject& root) { AddCubeBody<Kind>(root); });
}

}  // namespace

// Has to run before a cube template or a map is looked up by name.
void RegisterCubeContent() {
    platform::SettingsAssets::Register(SandboxMapDataSO::TypeName, &SandboxMapDataSO::FromJson);

    // The four share one builder, so only the colour derived from the name tells them apart.
    for (const char* name : {"Cube_Grass", "Cube_Stone", "Cube_Wood", "Cube_Sand"})
        platform::Templates::Register(name, &BuildNormal);
    Register<Cube>("Cube_Ground");
    Register<SwitchCube>("Cube_Switch");
    platform::Templates::Register("Cube_Spawn", &BuildGuided<SpawnCube>);
    // Has the same parts as Cube_Spawn. The CubeType in the cube table, not the template, decides
    // in CubeContainer whether a cube is the ball spawn or a spawn point.
    platform::Templates::Register("Cube_SpawnBall", &BuildGuided<SpawnCube>);
    platform::Templates::Register("Cube_SpawnMonster", &BuildGuided<SpawnMonsterCube>);
    platform::Templates::Register("Cube_Bush", &BuildBush);
    platform::Templates::Register("Cube_Goal", &BuildGuided<GoalCube>);
    platform::Templates::Register("Cube_Guard", &BuildGuard);
    Register<WarpCube>("Cube_Warp");
    Register<WarpArriveCube>("Cube_WarpArrive");
    Register<DungeonPortalCube>("Cube_DungeonPortal");
    platform::Templates::Register("Cube_SinglePlayPortal", &BuildSinglePlayPortal);
    platform::Templates::Register("Cube_SinglePlayPortalArrive", &BuildGuided<SinglePlayPortalArriveCube>);
    Register<HideCube>("Cube_Hide");
    platform::Templates::Register("Cube_HideReverse",
                                  [](GameObject& root) { AddCubeBody<HideCube>(root)->isReverse = true; });
    Register<GoalpostCube>("Cube_Goalpost");
    Register<IceCube>("Cube_Ice");
    Register<OCube>("Cube_O");
    Register<XCube>("Cube_X");
    Register<SinglePlayMobSpawnRangeCube>("Cube_SinglePlayMobSpawnRangeCube");
}

}  // namespace tqv
