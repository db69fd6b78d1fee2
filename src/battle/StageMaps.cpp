/*
 * Builds the stage maps out of box colliders from a fixed table of shapes. RegisterTemplates
 * stores one builder per map key; running it calls Build, which fills the given root with floor,
 * walls, spawn rectangle and the IngameMap component.
 */
#include "battle/StageMaps.h"

#include "battle/BattleLayers.h"

#include "battle/IngameMap.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

constexpr float kWallHeight = 2;
constexpr float kWallThickness = 1;

void AddBox(platform::GameObject& root, const std::string& name, const platform::Vector3& position,
            const platform::Vector3& size) {
    platform::GameObject* box = platform::GameObject::Create(name, &root.transform());
    box->transform().SetLocalPosition(position);
    box->SetLayer(BattleLayer::Ground);
    box->AddComponent<platform::BoxCollider>()->size = size;
}

}  // namespace

const std::vector<StageMapShape>& StageMaps::Shapes() {
    static const std::vector<StageMapShape> shapes = {
        {"StageMap_Meadow", 48, 48, 44, 44}, {"StageMap_Cave", 40, 40, 36, 36},
        {"StageMap_Dunes", 56, 56, 52, 52},  {"StageMap_Ruins", 44, 44, 40, 40},
        {"StageMap_Peak", 36, 36, 32, 32},   {"StageMap_Arena", 28, 28, 24, 24},
    };
    return shapes;
}

void StageMaps::RegisterTemplates() {
    // The lambda captures the shape by value, so a stored builder keeps its own copy.
    for (const StageMapShape& shape : Shapes())
        platform::Templates::Register(shape.key, [shape](platform::GameObject& root) { Build(root, shape); });
}

void StageMaps::Build(platform::GameObject& root, const StageMapShape& shape) {
    const float w = shape.groundWidth;
    const float d = shape.groundDepth;
    // One unit thick and centred at -0.5, so the top lies at y = 0, where the walls start.
    AddBox(root, "floor", {0, -0.5f, 0}, {w, 1, d});
    const float h = kWallHeight / 2;
    const float t = kWallThickness / 2;
    // Wall centres sit half a thickness outside the floor: depth 48 gives z = 24.5, so the inner
    // face is at 24. These two are 2 wider than the floor and close the corners.
    AddBox(root, "wall_north", {0, h, d / 2 + t}, {w + 2 * kWallThickness, kWallHeight, kWallThickness});
    AddBox(root, "wall_south", {0, h, -d / 2 - t}, {w + 2 * kWallThickness, kWallHeight, kWallThickness});
    AddBox(root, "wall_east", {w / 2 + t, h, 0}, {kWallThickness, kWallHeight, d});
    AddBox(root, "wall_west", {-w / 2 - t, h, 0}, {kWallThickness, kWallHeight, d});

    platform::GameObject* spawnRange = platform::GameObject::Create("mobSpawnRange", &root.transform());
    // The rectangle is kept as the scale of an empty object: 44 on a 48 floor leaves 2 free at
    // each side.
    spawnRange->transform().SetLocalScale({shape.spawnWidth, 1, shape.spawnDepth});

    auto* map = root.AddComponent<IngameMap>();
    map->mobSpawnRange = &spawnRange->transform();
    map->surface = root.AddComponent<platform::NavMeshSurface>();
}

}  // namespace tqv
