/*
 * Tests how settings assets turn from JSON text into typed objects. Some cases read the real files
 * under the content root, so they also guard the shipped data; others write small files or pass
 * JSON directly to reach overrides, lookup by name and malformed input. The remaining cases check
 * logic built on settings, namely when a game mode counts as cleared and how grade names become
 * template keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceStateFixture.h"
#include "framework/AssetManager.h"
#include "framework/BuildSettingSO.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/CameraViewSettingSO.h"
#include "framework/GameModeSettingSO.h"
#include "framework/GameSettings.h"
#include "framework/TemplatePath.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "platform/SettingsAssets.h"

namespace tqv::test {
namespace {

using SettingsAssetsTest = ServiceStateFixture;

std::filesystem::path ShippedAssets() {
    return platform::Paths::ContentRoot() / "assets";
}

// A file that can't be opened gives an empty string instead of an error here, so the failure shows
// up later, when the text is parsed.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Takes the bare asset name and adds the settings folder and the .json ending. The result is null
// both when loading gives nothing and when the loaded object isn't a T, so callers assert on it
// before using it.
template <typename T>
std::shared_ptr<T> LoadShipped(const std::string& type, const std::string& name) {
    const auto text = ReadText(ShippedAssets() / "settings" / (name + ".json"));
    return std::dynamic_pointer_cast<T>(platform::SettingsAssets::Load(type, name, text));
}

TEST_F(SettingsAssetsTest, EverySettingsAssetOfTheBuiltInGroupReads) {
    const auto group = nlohmann::json::parse(ReadText(ShippedAssets() / "groups" / "BuiltIn.json"));
    int read = 0;
    for (const auto& entry : group.at("assets")) {
        const std::string type = entry.at("type");
        // A group may also list entries that aren't settings or have no file of their own; these
        // are passed over and not counted.
        if (!platform::SettingsAssets::IsRegistered(type) || !entry.contains("file"))
            continue;
        SCOPED_TRACE(entry.at("name").get<std::string>());
        const auto text = ReadText(ShippedAssets() / entry.at("file").get<std::string>());
        EXPECT_NE(platform::SettingsAssets::Load(type, entry.at("name"), text), nullptr);
        ++read;
    }
    // Without this lower bound the test would pass even if the loop had skipped every entry.
    EXPECT_GE(read, 5);
}

TEST_F(SettingsAssetsTest, TheBuildsTypeAssetExistsWithTheLocalServerAndTheTableKey) {
    auto build = LoadShipped<BuildSettingSO>("BuildSettingSO", "BuildSetting");
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->buildType.empty());
    EXPECT_GT(build->buildNo, 0);
    EXPECT_FALSE(build->privacyPolicyUrl.empty());
    EXPECT_FALSE(build->termsOfServiceUrl.empty());
    EXPECT_FALSE(build->storeUrl.empty());

    // The build asset names its own build type, and that name after the prefix gives the second
    // asset to load. The null check on build above has to come first, because build is
    // dereferenced here.
    auto type = LoadShipped<BuildTypeSettingSO>("BuildTypeSettingSO",
                                                BuildTypeSettingSO::kAssetPrefix + build->buildType);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->serverBaseUrl, "http://127.0.0.1:8470/");
    EXPECT_EQ(type->contentServerUrl, "http://127.0.0.1:8470/");
    EXPECT_EQ(type->tableScrambleKey, BuildTypeSettingSO::kDefaultTableScrambleKey);
    EXPECT_FALSE(GameSettings::ActiveCheat);
}

TEST_F(SettingsAssetsTest, ServerAddressOverrideReplacesTheAssetsAddresses) {
    BuildTypeSettingSO::SetAddressOverride("http://127.0.0.1:9000", "http://127.0.0.1:9001/");
    auto type = LoadShipped<BuildTypeSettingSO>("BuildTypeSettingSO", "BuildTypeSetting_Live");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->serverBaseUrl, "http://127.0.0.1:9000/");
    EXPECT_EQ(type->contentServerUrl, "http://127.0.0.1:9001/");

    BuildTypeSettingSO::ClearAddressOverride();
    // Loads a new object, since the check is about what a load gives once the override is cleared.
    type = LoadShipped<BuildTypeSettingSO>("BuildTypeSettingSO", "BuildTypeSetting_Live");
    EXPECT_NE(type->serverBaseUrl, "http://127.0.0.1:9000/");
}

TEST_F(SettingsAssetsTest, SettingsAssetsComeThroughTheAssetManagerByName) {
    WriteFile("camera.json",
              R"({"cameraMoveType": "FollowPlayer", "rotate": {"x": 50, "y": 10, "z": 0}, "dist": 9})");
    WriteGroup(
        "BuiltIn",
        R"([{"name": "CameraViewSetting_SinglePlay", "type": "CameraViewSettingSO", "file": "camera.json"}])");
    // The JSON file and the group listing must both be written before this call. After it the
    // asset is found by group and asset name, without a path.
    LoadGroup("BuiltIn");
    auto* camera =
        AssetManager::Instance().GetAsset<CameraViewSettingSO>("BuiltIn", "CameraViewSetting_SinglePlay");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cameraMoveType, CameraMoveType::FollowPlayer);
    EXPECT_EQ(camera->rotate, (platform::Vector3{50, 10, 0}));
    EXPECT_FLOAT_EQ(camera->dist, 9);
}

TEST_F(SettingsAssetsTest, MalformedSettingsAreLoggedAndGiveNone) {
    struct Case {
        const char* type;
        const char* json;
    };
    // The inputs fail in different ways: JSON cut off in the middle, text where a number belongs,
    // a camera move name that isn't known, and numbers the loader refuses.
    for (Case c :
         {Case{"BuildSettingSO", "{\"buildNo\": "}, Case{"BuildSettingSO", R"({"buildNo": "seven"})"},
          Case{"BuildTypeSettingSO", R"({"tableScrambleKey": 300})"},
          Case{"CameraViewSettingSO", R"({"cameraMoveType": "Orbit"})"},
          Case{"GameModeSettingSO", R"({"gameMode": 9})"}}) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so an error logged for one input can't satisfy the check of
        // the next.
        platform::LogCapture log;
        EXPECT_EQ(platform::SettingsAssets::Load(c.type, "Broken", c.json), nullptr);
        EXPECT_TRUE(log.ContainsError("Broken"));
    }
}

TEST_F(SettingsAssetsTest, GameModeClearsOnlyInCompetitionWithItsOwnEvent) {
    using Mode = GameModeSettingSO;
    auto competition = LoadShipped<Mode>("GameModeSettingSO", "GameModeSetting_Competition");
    ASSERT_NE(competition, nullptr);
    ASSERT_EQ(competition->gameMode, Mode::GameMode::Competition);
    ASSERT_EQ(competition->coopClearEvent, Mode::CooperateClearEvent::Goal);
    EXPECT_FALSE(competition->IsAllClear());
    // An event other than the mode's own returns false. Goal returns true, and IsAllClear then
    // stays true until ResetClearEvent, so the order of these calls matters.
    EXPECT_FALSE(competition->IsClear(Mode::CooperateClearEvent::MobDie));
    EXPECT_TRUE(competition->IsClear(Mode::CooperateClearEvent::Goal));
    EXPECT_TRUE(competition->IsAllClear());
    competition->ResetClearEvent();
    EXPECT_FALSE(competition->IsAllClear());

    auto dungeon = LoadShipped<Mode>("GameModeSettingSO", "GameModeSetting_Dungeon");
    ASSERT_NE(dungeon, nullptr);
    // The dungeon mode is the opposite case: it counts as all clear with no event reported, and
    // Goal doesn't clear it.
    EXPECT_TRUE(dungeon->IsAllClear());
    EXPECT_FALSE(dungeon->IsClear(Mode::CooperateClearEvent::Goal));
    // The expected value follows the asset's own Night flag, so the check holds whichever way the
    // asset is set.
    EXPECT_FLOAT_EQ(dungeon->GetAmbientIntensity(), dungeon->Night ? 0.2f : 1.0f);
    EXPECT_EQ(dungeon->dungeonMapSize, (platform::Vector2Int{3, 3}));
}

TEST_F(SettingsAssetsTest, GradeFrameNameDropsTheGradesDigits) {
    EXPECT_EQ(TemplatePath::GetSinglePlayGradeKey("Elite2"), "SinglePlayGradeElite");
    EXPECT_EQ(TemplatePath::GetSinglePlayGradeKey("Legend1"), "SinglePlayGradeLegend");
    // A grade without digits passes through whole and only gains the prefix.
    EXPECT_EQ(TemplatePath::GetSinglePlayGradeKey("Common"), "SinglePlayGradeCommon");
}

}  // namespace
}  // namespace tqv::test
