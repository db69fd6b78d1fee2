#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "sandbox/cubes/GoalCube.h"
#include "sandbox/cubes/NormalCube.h"
#include "sandbox/cubes/SpawnMonsterCube.h"
#include "sandbox/cubes/SwitchCube.h"
#include "sandbox/cubes/TriggerCube.h"
#include "sandbox/cubes/WarpArriveCube.h"
#include "sandbox_cubes/CubeFixture.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class CubeContainerTest : public CubeFixture {
protected:
    // A square ring of cubes from -3 to 3 on x and z, with a spawn point at each corner's inside.
    void BuildSquare(int remainMapSize) {
        std::vector<Settings::CubeData> records;
        for (int x = -3; x <= 3; ++x)
            for (int z = -3; z <= 3; ++z)
                records.push_back(Record(static_cast<int>(records.size()) + 1, "Ground",
                                         {static_cast<float>(x), 0, static_cast<float>(z)}));
        for (Vector3 spawn : {Vector3{-2, 1, -2}, Vector3{0, 1, 0}, Vector3{1, 1, 1}})
            records.push_back(Record(static_cast<int>(records.size()) + 1, "Spawn", spawn));
        Build(records, remainMapSize);
    }
};

TEST_F(CubeContainerTest, DestroyPositionsIncludeTheBoundsButNeverTheCentralSquare) {
    BuildSquare(2);
    struct Case {
        Vector3 pos;
        bool destroy;
        bool next;
    };
    const Case cases[] = {
        {{-3, 0, 0}, true, true},   {{3, 5, 0}, true, true},    {{0, 0, 3}, true, true},
        {{2, 0, -2}, false, false}, {{-2, 0, 2}, false, false}, {{2.5f, 0, 0}, false, true},
        {{0, 0, 0}, false, false},  {{-3, 0, -3}, true, true},  {{3, 0, 2}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(container->IsDestroyPos(c.pos), c.destroy) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(container->IsNextDestroyPos(c.pos), c.next) << c.pos.x << "," << c.pos.z;
    }
}

TEST_F(CubeContainerTest, RemovingTheBoundaryDropsTheOuterRingAndShrinksTheBoundsTowardZero) {
    BuildSquare(0);
    struct Round {
        float bound;       // maxMapPos.x after the round; minMapPos.x is its negative
        size_t cubesLeft;  // cubes of the map still standing
        size_t spawnPointsLeft;
    };
    const Round rounds[] = {{2, 25 + 3, 2}, {1, 9 + 2, 1}, {0, 1 + 1, 1}, {0, 1 + 1, 1}};
    for (const Round& r : rounds) {
        container->RemoveBoundaryCubes();
        EXPECT_FLOAT_EQ(container->maxMapPos.x, r.bound);
        EXPECT_FLOAT_EQ(container->maxMapPos.z, r.bound);
        EXPECT_FLOAT_EQ(container->minMapPos.x, -r.bound);
        EXPECT_FLOAT_EQ(container->minMapPos.z, -r.bound);
        EXPECT_EQ(container->cubes.size(), r.cubesLeft);
        EXPECT_EQ(container->spawnPosList.size(), r.spawnPointsLeft);
    }
    Seconds(4);
    // The fallen cubes are gone from the scene; the y bounds never moved.
    EXPECT_EQ(container->GetAllCubes().size(), 2u);
    EXPECT_FLOAT_EQ(container->maxMapPos.y, 1);
}

TEST_F(CubeContainerTest, ExplodedCubesThatCannotRespawnAreSkippedInEveryScan) {
    BuildSquare(0);
    for (Cube* cube : container->GetAllCubes())
        if (cube->GetPosition().x == -3)
            cube->Explosion();
    container->RegisterRespawnCube(1);
    Frames(2);
    EXPECT_TRUE(container->respawnCubes.empty());
    container->RemoveBoundaryCubes();
    EXPECT_EQ(container->cubes.size(), 25u + 3u);
    EXPECT_EQ(container->GetCube(1), nullptr);
}

TEST_F(CubeContainerTest, ARespawningNormalCubeIsRestoredAndLeavesTheList) {
    Build({Record(1, "Wood", {})});
    auto* cube = Only<NormalCube>("Wood");
    cube->canRespawn = true;
    cube->Hit(10);
    cube->Explosion();
    container->RegisterRespawnCube(1);
    Seconds(4);
    EXPECT_TRUE(container->respawnCubes.empty());
    container->RespawnCube(1);
    EXPECT_FLOAT_EQ(cube->GetCurHp(), cube->hp);
    EXPECT_FALSE(cube->IsExplosion);
    EXPECT_EQ(cube->anim->LastPlayed()->state, "respawn");
}

TEST_F(CubeContainerTest, RandomPointsAroundAPointLieAtTheGivenDistanceInsideTheRange) {
    auto range = Record(1, "SinglePlayMobSpawnRangeCube", {20, 0, 20});
    range.scale = {12, 1, 12};
    Build({range});
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::Engine().Seed(seed);
        const Vector3 org{21, 3, 19};
        const Vector3 p = container->GetRandomPosInRangeCube(org, 2);
        EXPECT_NEAR(std::hypot(p.x - org.x, p.z - org.z), 2, 1e-4) << seed;
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_TRUE(container->InSpawnRange(p));
        const Vector3 q = container->GetRandomPosInRangeCube();
        EXPECT_TRUE(q.x >= 14 && q.x <= 26 && q.z >= 14 && q.z <= 26 && q.y == 0.5f) << seed;
    }
    EXPECT_EQ(container->GetRandomPosInRangeCube({100, 0, 100}, 1), Vector3{});
}

TEST_F(CubeContainerTest, SpawnRangeQueriesWithoutARangeCubeLogAndGiveNothing) {
    Build({Record(1, "Grass", {})});
    platform::LogCapture log;
    EXPECT_FALSE(container->InSpawnRange({}));
    EXPECT_EQ(container->GetRandomPosInRangeCube(), Vector3{});
    EXPECT_TRUE(log.Contains("SinglePlayMobSpawnRangeCube not Exist"));
    EXPECT_EQ(container->GetRandomSpawnPos(), Vector3{});
}

TEST_F(CubeContainerTest, KindBookkeepingFollowsTheRecords) {
    auto monster = Record(1, "SpawnMonster", {1, 0, 0});
    monster.SetSpawnMonsterCubeData(3, 12);
    auto bush = Record(2, "Bush", {2, 0, 0});
    bush.SetBushGroupId(5);
    auto arrive = Record(3, "WarpArrive", {3, 0, 0});
    arrive.warpId = 9;
    auto firstGoal = Record(4, "Goal", {4, 0, 0});
    auto secondGoal = Record(5, "Goal", {5, 0, 0});
    auto portal = Record(6, "DungeonPortal", {6, 0, 0});
    portal.SetPortalDir(DungeonPortalCube::PortalDir::South);
    auto ball = Record(7, "SpawnBall", {7, 0, 0});
    Build({monster, bush, arrive, firstGoal, secondGoal, portal, ball});

    ASSERT_EQ(container->spawnMonsterCubeList.size(), 1u);
    EXPECT_EQ(container->spawnMonsterCubeList[0]->mobId, 12);
    EXPECT_EQ(container->GetGoalCube(), container->GetCube(4));
    EXPECT_EQ(container->GetWarpArriveCube(9), container->GetCube(3));
    EXPECT_EQ(container->GetWarpArriveCube(8), nullptr);
    EXPECT_EQ(container->GetSpawnBallCube(), container->GetCube(7));
    EXPECT_EQ(container->portalCubePosListDict[DungeonPortalCube::PortalDir::South],
              (std::vector<Vector3>{{6, 0, 0}}));
    container->HideBushCube(5, true);
    EXPECT_TRUE(container->GetCube(2)->GetComponent<platform::Animator>()->GetBool("is_bush"));
    container->HideBushCube(6, true);

    container->GetCube(3)->DestroyCube();
    EXPECT_EQ(container->GetWarpArriveCube(9), nullptr);
}

TEST_F(CubeContainerTest, BadRecordsAreSkippedWithTheirKeyAndId) {
    DataManager::Reset();
    const std::string rows[] = {
        "<Id>1</Id><CubeKey>Grass</CubeKey><CubeType>NormalCube</CubeType><ImagePath>i</"
        "ImagePath><TemplatePath>Cube_Grass</TemplatePath>",
        "<Id>2</Id><CubeKey>Plain</CubeKey><CubeType>NormalCube</CubeType><ImagePath>i</"
        "ImagePath><TemplatePath>Plain</TemplatePath>",
        "<Id>3</Id><CubeKey>Lost</CubeKey><CubeType>NormalCube</CubeType><ImagePath>i</"
        "ImagePath><TemplatePath>Lost</TemplatePath>",
    };
    ASSERT_TRUE(
        DataManager::Initialize("memory", std::make_shared<MemoryReader>(std::map<std::string, std::string>{
                                              {"CubeData", Table("CubeData", {rows[0], rows[1], rows[2]})}}))
            .ok);
    platform::Templates::Register("Plain", [](platform::GameObject&) {});
    WriteFile("groups/Prefab_Plain.json",
              R"({"label": "Prefab", "assets": [{"name": "Plain", "type": "Template"}]})");
    AssetManager::Instance().Release("Prefab");
    ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
    LoadGroup("Prefab");

    platform::LogCapture log;
    Build({Record(1, "Grass", {}), Record(2, "Unknown", {1, 0, 0}), Record(3, "Plain", {2, 0, 0}),
           Record(4, "Lost", {3, 0, 0}), Record(5, "Grass", {4, 0, 0})});
    Frames(1);
    std::vector<int> ids;
    for (Cube* cube : container->GetAllCubes())
        ids.push_back(cube->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 5}));
    EXPECT_EQ(container->cubes.size(), 2u);
    EXPECT_TRUE(log.Contains("Unknown, 2"));
    EXPECT_TRUE(log.Contains("Plain, 3"));
    EXPECT_TRUE(log.Contains("Lost, 4"));
}

TEST_F(CubeContainerTest, AMapSavedAndLoadedAgainHoldsTheSameRecords) {
    platform::Paths::SetPersistentDataPath(Root() / "data");
    auto monster = Record(1, "SpawnMonster", {1, 0, -2});
    monster.SetSpawnMonsterCubeData(3, 12);
    auto grass = Record(2, "Grass", {0, 1, 0});
    grass.SetItemData(4, "7,8");
    grass.rot = platform::Quaternion::Euler({0, 90, 0});
    grass.scale = {2, 1, 2};
    grass.linkedSwitchId = 6;
    auto bush = Record(3, "Bush", {2, 0, 0});
    bush.SetBushGroupId(5);
    auto portal = Record(4, "SinglePlayPortal", {3, 0, 0});
    portal.SetPortalDir(DungeonPortalCube::PortalDir::West, 2);
    auto arrive = Record(5, "SinglePlayPortalArrive", {4, 0, 0});
    arrive.SetPortalDir(DungeonPortalCube::PortalDir::North, 2);
    auto button = Record(6, "Switch", {5, 0, 0});
    button.switchId = 6;
    auto warp = Record(7, "Warp", {6, 0, 0});
    warp.warpId = 3;
    auto warpArrive = Record(8, "WarpArrive", {7, 0, 0});
    warpArrive.warpId = 3;
    auto dungeon = Record(9, "DungeonPortal", {8, 0, 0});
    dungeon.SetPortalDir(DungeonPortalCube::PortalDir::South);
    const std::vector<Settings::CubeData> records{monster, grass, bush,       portal, arrive,
                                                  button,  warp,  warpArrive, dungeon};
    Build(records, 0, true);

    SandboxMapDataSO saved("Workshop");
    saved.SetData(container->GetAllCubes());
    ASSERT_TRUE(saved.Save());
    const auto loaded = SandboxMapDataSO::LoadSaved("Workshop");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->cubeData.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        Settings::CubeData expected = records[i];
        const Settings::CubeData& got = loaded->cubeData[i];
        EXPECT_NEAR(got.rot.x, expected.rot.x, 1e-5) << i;
        EXPECT_NEAR(got.rot.y, expected.rot.y, 1e-5) << i;
        EXPECT_NEAR(got.rot.z, expected.rot.z, 1e-5) << i;
        EXPECT_NEAR(got.rot.w, expected.rot.w, 1e-5) << i;
        expected.rot = got.rot;
        EXPECT_EQ(got, expected) << expected.cubeKey;
    }

    container->DestroyAllCubes();
    Frames(1);
    container->GenerateCubes(*loaded, 0, true);
    SandboxMapDataSO again("Again");
    again.SetData(container->GetAllCubes());
    EXPECT_EQ(again.ToJson(), loaded->ToJson());
    again.SetData(container->GetAllCubes());
    ASSERT_EQ(again.cubeData.size(), 2 * records.size());
    EXPECT_EQ(again.cubeData[records.size()].id, 1);
    again.ClearData();
    EXPECT_TRUE(again.cubeData.empty());
}

TEST_F(CubeContainerTest, AMissingOrBrokenMapFileLoadsNothing) {
    platform::Paths::SetPersistentDataPath(Root() / "data");
    platform::LogCapture log;
    EXPECT_EQ(SandboxMapDataSO::LoadSaved("Nowhere"), nullptr);
    WriteFile("data/SandboxMaps/Broken.json", R"({"cubeData": [{"id": "one"}]})");
    EXPECT_EQ(SandboxMapDataSO::LoadSaved("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken"));
}

}  // namespace
}  // namespace tqv::test
