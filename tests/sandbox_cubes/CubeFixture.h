#pragma once
// A clean engine with the shipped tables, the cube templates of the "Prefab" group and an empty
// cube container, plus helpers for map records and players walking onto cubes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/TagKey.h"
#include "platform/AssetLoader.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/CubeContainer.h"
#include "sandbox/cubes/CubeContent.h"
#include "sandbox/cubes/SandboxMapDataSO.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace tqv::test {

class CubeFixture : public EngineFixture {
protected:
    static constexpr float kDt = 0.02f;

    CubeFixture() : EngineFixture("sandbox_cubes") {}

    void SetUp() override {
        ResetAll();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        RegisterCubeContent();
        WriteFile("groups/Prefab_Cubes.json", ReadFile(std::filesystem::path(TQV_SOURCE_DIR) /
                                                       "content/assets/groups/Prefab_Cubes.json"));
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("Prefab");
        container = platform::GameObject::Create("CubeContainer")->AddComponent<CubeContainer>();
    }

    void TearDown() override {
        ResetAll();
        DataManager::Reset();
    }

    static void Frames(int count) { platform::Engine::Run(count, kDt); }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    static Settings::CubeData Record(int id, const std::string& key, platform::Vector3 pos) {
        return Settings::CubeData(id, key, pos, platform::Quaternion::Identity(), platform::Vector3::One());
    }

    // Builds the records as one map under the container (not in edit mode unless asked).
    void Build(std::vector<Settings::CubeData> records, int remainMapSize = 0, bool isEdit = false) {
        SandboxMapDataSO map("TestMap");
        map.cubeData = std::move(records);
        container->GenerateCubes(map, remainMapSize, isEdit);
    }

    // The one cube of that key, as its kind.
    template <typename Kind>
    Kind* Only(const std::string& key) const {
        for (Cube* cube : container->GetAllCubes())
            if (cube->cubeKey == key)
                return dynamic_cast<Kind*>(cube);
        return nullptr;
    }

    // A player body that touches cubes' triggers where it stands.
    static platform::GameObject* MakePlayer(platform::Vector3 pos) {
        platform::GameObject* player = platform::GameObject::Create("Player");
        player->SetTag(TagKey::Player);
        player->transform().SetPosition(pos);
        player->AddComponent<platform::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        player->AddComponent<platform::Rigidbody>();
        return player;
    }

    static bool Shown(const Cube& cube, const std::string& child) {
        const platform::Transform* found = cube.transform().Find(child);
        return found && found->gameObject().ActiveSelf();
    }

    CubeContainer* container = nullptr;
};

}  // namespace tqv::test
