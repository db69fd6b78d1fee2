/*
 * Runs AssetManager against a temporary manifest of four small groups, written by SetUp, with
 * loads that finish as engine frames are stepped. A test starts a load with a recording callback,
 * steps frames until the report arrives, and then checks what the lookups give. Log messages are
 * captured as well, because the reason for a refused lookup or load shows up there. The last test
 * drives scene switching through the same manager, with scenes it registers itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/AssetManager.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace tqv::test {
namespace {

using platform::GameObject;

// An empty component that lets a lookup ask for the Badge template either as an object or as a
// component on it.
class Badge : public platform::Component {};

using Reports = std::vector<std::pair<bool, std::string>>;

// Makes a callback that appends each report, so one comparison covers order, count and success.
// The list is captured by reference and has to outlive every load that still holds the callback.
LoadCompleteAssetCallback Record(Reports& reports) {
    return [&reports](bool success, const std::string& address) { reports.emplace_back(success, address); };
}

class AssetManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The manifest entry for a template has only a name and a type; the builder registered
        // under the same name is what adds the component.
        platform::Templates::Register("Badge", [](GameObject& root) { root.AddComponent<Badge>(); });
        WriteFile("text/hello.txt", "hello");
        WriteGroup("Template", R"([{"name": "Badge", "type": "Template"}])");
        WriteGroup("Data", R"([{"name": "hello", "type": "TextAsset", "file": "text/hello.txt"}])");
        WriteGroup("Image", R"([{"name": "icons", "type": "SpriteAtlas", "sprites": ["icon_gold"]},
                                {"name": "banner", "type": "Texture", "width": 64, "height": 32}])");
        // The same template is listed under a second label, so that it can be asked for through
        // two groups.
        WriteGroup("Other", R"([{"name": "Badge", "type": "Template"}])");
    }
    AssetManager& assets() { return AssetManager::Instance(); }
};

TEST_F(AssetManagerTest, LoadedGroupGivesItsAssetsByNameAndType) {
    Reports reports;
    platform::LogCapture log;
    assets().LoadAll("Data", Record(reports));
    // Frames are stepped until the report arrives. The bound makes a load that never reports fail
    // here instead of running forever.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return !reports.empty(); }, 10));

    EXPECT_EQ(reports, (Reports{{true, "Data"}}));
    EXPECT_TRUE(log.Contains("Succeeded To Load Assets Data"));
    ASSERT_NE(assets().GetAsset<platform::TextAsset>("Data", "hello"), nullptr);
    EXPECT_EQ(assets().GetAsset<platform::TextAsset>("Data", "hello")->Text(), "hello");
    // The name exists, but as a TextAsset. Asking for another type gives null and logs the same
    // message as an unknown name.
    EXPECT_EQ(assets().GetAsset<platform::Texture>("Data", "hello"), nullptr);
    EXPECT_TRUE(log.Contains("GetAsset Failed Data/hello"));
    EXPECT_EQ(assets().GetAssets<platform::TextAsset>("Data")->size(), 1u);
}

TEST_F(AssetManagerTest, SingleAssetIsLoadedByAddress) {
    Reports reports;
    assets().Load("Data/hello", Record(reports));
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return !reports.empty(); }, 10));
    EXPECT_EQ(reports, (Reports{{true, "Data/hello"}}));
    // An asset loaded by address is filed under its full address, so the group argument is
    // "Data/hello" and not "Data".
    ASSERT_NE(assets().GetAsset<platform::TextAsset>("Data/hello", "hello"), nullptr);

    // No group lists this name, so the load reports false with the address it was given.
    assets().Load("Data/missing", Record(reports));
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return reports.size() == 2; }, 10));
    EXPECT_EQ(reports.back(), (std::pair<bool, std::string>{false, "Data/missing"}));
}

TEST_F(AssetManagerTest, GroupNotLoadedOrStillLoadingGivesNone) {
    platform::LogCapture log;
    EXPECT_EQ(assets().GetAsset<platform::TextAsset>("Data", "hello"), nullptr);
    EXPECT_TRUE(log.Contains("Not Loaded Asset Group Data"));
    // A group that is not there gives nullopt, not an empty list.
    EXPECT_EQ(assets().GetAssets<platform::TextAsset>("Data"), std::nullopt);

    // Three load frames keep the group in flight after the single step below, so the lookup meets
    // a group that is known but not yet loaded.
    platform::AssetLoader::SetLoadFrames(3);
    assets().LoadAll("Data");
    platform::Engine::Step(1.0f / 60);
    // Drops the messages of the first half. The in-flight lookup logs "GetAsset Failed" instead of
    // "Not Loaded Asset Group", because the group is already registered.
    log.Clear();
    EXPECT_EQ(assets().GetAsset<platform::TextAsset>("Data", "hello"), nullptr);
    EXPECT_TRUE(log.Contains("GetAsset Failed Data/hello"));
    EXPECT_FALSE(assets().IsLoaded("Data"));
}

TEST_F(AssetManagerTest, TemplateIsCachedApartAsObjectAndAsComponentWhateverLabelIsAsked) {
    LoadGroup("Template");
    LoadGroup("Other");
    // These first lookups fill the cache. Asking through Other later has to give the same two
    // pointers, so the label is no part of what identifies a cached template.
    GameObject* prototype = assets().GetAsset<GameObject>("Template", "Badge");
    Badge* badge = assets().GetAsset<Badge>("Template", "Badge");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(badge, prototype->GetComponent<Badge>());

    // Other still lists the template, so the prototype survives the release of Template. The
    // lookup through Template gives null all the same: a cached object does not stand in for a
    // released group.
    assets().Release("Template");
    EXPECT_EQ(assets().GetAsset<GameObject>("Other", "Badge"), prototype);
    EXPECT_EQ(assets().GetAsset<Badge>("Other", "Badge"), badge);
    EXPECT_EQ(assets().GetAsset<GameObject>("Template", "Badge"), nullptr);
}

TEST_F(AssetManagerTest, FailedGroupIsReportedRemovedAndLoadedAgainOnRetry) {
    platform::AssetLoader::FailLabel("Data");
    Reports reports;
    platform::LogCapture log;
    assets().LoadAll("Data", Record(reports));
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return !reports.empty(); }, 10));
    EXPECT_EQ(reports, (Reports{{false, "Data"}}));
    EXPECT_TRUE(log.Contains("Failed To Load Assets Data"));

    // The retry loads only because the failed group was removed. Had it stayed registered, the
    // second LoadAll would count as already loaded and its callback would not run.
    platform::AssetLoader::FailLabel("Data", false);
    assets().LoadAll("Data", Record(reports));
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return reports.size() == 2; }, 10));
    EXPECT_EQ(reports.back(), (std::pair<bool, std::string>{true, "Data"}));
    EXPECT_TRUE(assets().IsLoaded("Data"));
}

TEST_F(AssetManagerTest, GroupAlreadyPresentIsNotLoadedAgainAndItsCallbackIsNotCalled) {
    LoadGroup("Data");
    Reports reports;
    platform::LogCapture log;
    assets().LoadAll("Data", Record(reports));
    // No report is expected, so there is nothing to wait for; a few frames give an unwanted one
    // time to arrive.
    Frames(3);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(log.Contains("Already Loaded Assets Data"));
    // Releasing a group that was never loaded has to pass quietly.
    assets().Release("Nothing");
}

TEST_F(AssetManagerTest, ListLoadsCountEachCallOnItsOwn) {
    Reports firstItems, firstDone, secondItems, secondDone;
    // The two lists share Image and load at the same time. Each call counts its own two entries,
    // so Image is reported to both item callbacks and each done callback runs once.
    assets().LoadAll({"Data", "Image"}, Record(firstItems), Record(firstDone));
    assets().LoadAll({"Image", "Template"}, Record(secondItems), Record(secondDone));
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return !firstDone.empty() && !secondDone.empty(); }, 10));
    // Two more frames let a duplicate report show up before the lists are compared exactly.
    Frames(2);

    EXPECT_EQ(firstItems, (Reports{{true, "Data"}, {true, "Image"}}));
    EXPECT_EQ(secondItems, (Reports{{true, "Image"}, {true, "Template"}}));
    EXPECT_EQ(firstDone, (Reports{{true, ""}}));
    EXPECT_EQ(secondDone, (Reports{{true, ""}}));
}

TEST_F(AssetManagerTest, ListLoadCountsAlreadyLoadedAndFailedEntriesAsDone) {
    LoadGroup("Data");
    platform::AssetLoader::FailLabel("Image");
    Reports items, done;
    // A list reports a group that is already loaded as a success, unlike a single LoadAll, which
    // stays silent; without that report the count would stop at one of two. A failed entry counts
    // too, and done still says true, so failures are visible only in the item reports.
    assets().LoadAll({"Data", "Image"}, Record(items), Record(done));
    EXPECT_TRUE(items.empty()) << "reports arrive on a later frame";
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return !done.empty(); }, 10));
    Frames(2);

    EXPECT_EQ(items, (Reports{{true, "Data"}, {false, "Image"}}));
    EXPECT_EQ(done, (Reports{{true, ""}}));
}

TEST_F(AssetManagerTest, SpritesComeFromAtlasesAndTextures) {
    LoadGroup("Image");
    platform::LogCapture log;
    // The sprite is found by its own name among the atlases of the group; the caller does not name
    // the atlas "icons".
    auto gold = assets().GetSpriteAssetInAtlas("icon_gold", "Image");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Name(), "icon_gold");
    EXPECT_EQ(assets().GetSpriteAssetInAtlas("icon_none", "Image"), nullptr);
    EXPECT_TRUE(log.Contains("GetAsset Failed Image/icon_none"));

    // The texture is 64 by 32 in the manifest, so the sprite covers the rectangle 0, 0, 64, 32
    // with its pivot in the middle.
    auto banner = assets().GetAssetTexture2Sprite("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->rect, (platform::Rect{0, 0, 64, 32}));
    EXPECT_EQ(banner->pivot, (platform::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(banner->pixelsPerUnit, 100);
    // A second call gives a different sprite object, so results cannot be compared by pointer.
    EXPECT_NE(assets().GetAssetTexture2Sprite("banner"), banner);
    EXPECT_EQ(assets().GetAssetTexture2Sprite("missing"), nullptr);
}

TEST_F(AssetManagerTest, SceneSwitchUnloadsTheManagedSceneFirstAndLoadsTheLastNameGiven) {
    std::vector<std::string> built;
    for (const char* name : {"TQVMainScene", "SingleModeScene", "Other"})
        platform::SceneManager::Register(name, [&built, name](platform::Scene&) { built.push_back(name); });
    auto activeIs = [](const std::string& name) {
        return platform::SceneManager::ActiveScene()->Name() == name;
    };
    platform::LogCapture log;

    assets().LoadScene("TQVMainScene");
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return activeIs("TQVMainScene"); }, 10));
    // Two requests with no frame between them: the later name replaces the earlier one.
    // SingleModeScene is therefore never built, and the list holds TQVMainScene and Other.
    assets().LoadScene("SingleModeScene");
    assets().LoadScene("Other");
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return activeIs("Other"); }, 10));
    Frames(3);

    EXPECT_EQ(built, (std::vector<std::string>{"TQVMainScene", "Other"}));
    EXPECT_FALSE(log.Contains("Unload Scene Failed"));
    // A name without a registered scene is accepted by the call and shows up as a logged failure.
    assets().LoadScene("Missing");
    Frames(3);
    EXPECT_TRUE(log.Contains("Load Scene Failed"));
}

}  // namespace
}  // namespace tqv::test
