/*
 * Gives the tile map tests a running scene over a land table held in memory. A test first calls
 * UseLandRows with rows made by LandRow, then OpenTileMap, and from then on reaches the built map
 * through Map. The table lives in the global DataManager, so TearDown resets it along with the
 * engine.
 */
#pragma once
// Opens the land tile map's scene over the shipped assets, with the land table given by the test
// (or the shipped one), and steps until the map is built.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/FrameworkSettingAssets.h"
#include "framework/FrameworkTemplates.h"
#include "platform/AssetLoader.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/UiDriver.h"
#include "sandbox/tilemap/TileGenerater.h"
#include "sandbox/tilemap/TileMapContent.h"
#include "sandbox/tilemap/TileMapStarter.h"
#include "support/EngineFixture.h"
#include "support/TestTables.h"

namespace tqv::test {

// A land table row; empty texts are left empty.
inline std::string LandRow(int id, const std::string& coordinate, const std::string& size,
                           const std::string& holder = "", const std::string& modeKey = "", int isSale = 0,
                           const std::string& eventPath = "") {
    // The arguments are put between the tags unchanged, so they must not contain markup
    // characters. The description is made from the id, for example "Plot 7".
    return "<Id>" + std::to_string(id) + "</Id><Coordinate>" + coordinate + "</Coordinate><CoordinateSize>" +
           size + "</CoordinateSize><TileDesc>Plot " + std::to_string(id) + "</TileDesc><HolderName>" +
           holder + "</HolderName><GameModeSettingKey>" + modeKey + "</GameModeSettingKey><EventPath>" +
           eventPath + "</EventPath><IsSale>" + std::to_string(isSale) + "</IsSale>";
}

class TileMapFixture : public EngineFixture {
protected:
    TileMapFixture() : EngineFixture("tilemap") {}

    // Registers settings, templates and map content before opening the assets. A failed open is
    // fatal, and the test body is then not run.
    void SetUp() override {
        ResetAll();
        RegisterFrameworkSettingAssets();
        RegisterFrameworkTemplates();
        RegisterTileMapContent();
        ASSERT_TRUE(platform::AssetLoader::Open((platform::Paths::ContentRoot() / "assets").string()));
    }
    void TearDown() override {
        ResetAll();
        DataManager::Reset();
    }

    // Replaces the whole table. After the map is open, a test also has to call UpdateTile to have
    // the new rows laid. A failed assertion leaves only this function, not the calling test.
    static void UseLandRows(const std::vector<std::string>& rows) {
        ASSERT_TRUE(DataManager::Initialize("memory",
                                            std::make_shared<MemoryReader>(std::map<std::string, std::string>{
                                                {"LandTileData", Table("LandTileData", rows)}}))
                        .ok);
    }

    // Loading is asynchronous, so the starter object may not exist during the first checks; it is
    // tested for null before its readiness is asked.
    void OpenTileMap() {
        platform::SceneManager::LoadSceneAsync(TileMapScenes::kTileMapScene);
        ASSERT_TRUE(platform::Engine::RunUntil(
            [] {
                auto* starter = platform::UiDriver::Find("TileMapStarter");
                return starter && starter->GetComponent<TileMapStarter>()->IsReady();
            },
            60));
        map_ = platform::UiDriver::Find("TileMap")->GetComponent<TileGenerater>();
    }

    // Valid only after OpenTileMap has succeeded; before that the pointer is null.
    TileGenerater& Map() const { return *map_; }

private:
    TileGenerater* map_ = nullptr;
};

}  // namespace tqv::test
