/*
 * Checks the asset loader from group file to finished object. The fixture registers a template and
 * a settings loader, writes two JSON groups with their files into a temporary folder and opens it;
 * the tests then request assets by label or address and step the engine until the operation
 * completes. Between them they cover the order of delivery, what each asset type becomes, delayed
 * and forced failures, unknown or ambiguous keys, release, and bad input in groups and settings.
 * Results stay in the order of the group file, which lets the tests pick them by index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AssetTestFolder.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace platform {
namespace {

// The smallest settings type that can prove its file was read: it keeps a single number from the
// JSON.
class TestSettingSO : public SettingsAsset {
public:
    using SettingsAsset::SettingsAsset;
    int buildNo = 0;
};

// One entry for each asset type the loader builds. bgSprite refers to bg by name, and icons
// carries a label of its own besides that of the group. The name LocalizeData appears in the other
// group as well, which makes it ambiguous without a group prefix.
constexpr const char* kBuiltIn = R"({
  "label": "BuiltIn", "remote": false, "downloadBytes": 0,
  "assets": [
    {"name": "TestLoadingPage", "type": "Template"},
    {"name": "BuildSetting", "type": "TestSettingSO", "file": "settings/BuildSetting.json"},
    {"name": "LocalizeData", "type": "TextAsset", "file": "../tables/LocalizeData.xml"},
    {"name": "icons", "type": "SpriteAtlas", "sprites": ["icon_gold", "icon_dia"], "labels": ["Image"]},
    {"name": "BGM_Lobby", "type": "AudioClip", "length": 60},
    {"name": "bg", "type": "Texture", "width": 256, "height": 128},
    {"name": "bgSprite", "type": "Sprite", "texture": "bg"}
  ]})";

// The first three entries cannot be built, each for a different reason: no template is registered
// under the name, the file is not JSON, and no loader is registered for the type. The last two are
// sound and must survive them.
constexpr const char* kData = R"({
  "label": "Data",
  "assets": [
    {"name": "TestMissingTemplate", "type": "Template"},
    {"name": "Broken", "type": "TestSettingSO", "file": "settings/Broken.json"},
    {"name": "Mystery", "type": "NoSuchTypeSO", "file": "settings/BuildSetting.json"},
    {"name": "LocalizeData", "type": "TextAsset", "file": "../tables/LocalizeData.xml"},
    {"name": "SoundData", "type": "TestSettingSO", "file": "settings/BuildSetting.json"}
  ]})";

class AssetLoaderTest : public ::testing::Test {
protected:
    // Everything a load relies on is put in place before Open: empty registries, then the template
    // and the settings loader, then the files.
    void SetUp() override {
        Engine::Reset();
        AssetLoader::ResetTestControls();
        Templates::ClearRegistry();
        Templates::Register("TestLoadingPage",
                            [](GameObject& root) { GameObject::Create("btnOk", &root.transform()); });
        SettingsAssets::Register("TestSettingSO", [](const std::string& name, const std::string& text) {
            // With exceptions off, broken text gives a discarded value that is not an object. The
            // file "{ not json" therefore ends in the null return, which tells the loader that the
            // asset could not be built.
            auto json = nlohmann::json::parse(text, nullptr, false);
            if (!json.is_object())
                return std::shared_ptr<SettingsAsset>();
            auto setting = std::make_shared<TestSettingSO>(name);
            // A file without buildNo gives 0.
            setting->buildNo = json.value("buildNo", 0);
            return std::static_pointer_cast<SettingsAsset>(setting);
        });
        folder_.WriteGroup("BuiltIn", kBuiltIn);
        folder_.WriteGroup("Data", kData);
        folder_.Write("settings/BuildSetting.json", R"({"buildType": "Dev", "buildNo": 42})");
        folder_.Write("settings/Broken.json", "{ not json");
        // Lies beside the asset folder's own content, at the relative path that both LocalizeData
        // entries name.
        folder_.Write("../tables/LocalizeData.xml", "<Rows/>");
        ASSERT_TRUE(AssetLoader::Open(folder_.Root()));
    }
    void TearDown() override {
        AssetLoader::ResetTestControls();
        Templates::ClearRegistry();
        Engine::Reset();
    }

    // Reduces the results to their names, in order, so a whole load can be compared with one list.
    static std::vector<std::string> Names(const AssetLoadOperation& operation) {
        std::vector<std::string> names;
        for (const auto& object : operation.Results())
            names.push_back(object->Name());
        return names;
    }

    AssetTestFolder folder_;
};

TEST_F(AssetLoaderTest, GroupLoadCompletesOnALaterFrameDeliveringEachAssetInOrderFirst) {
    std::vector<std::string> events;
    auto operation = AssetLoader::LoadAssets(
        "BuiltIn", [&](std::shared_ptr<Object> object) { events.push_back(object->Name()); });
    // Attached after the request, yet in time, because an operation never completes within the
    // call that starts it.
    operation->OnCompleted([&](AsyncOperation&) { events.push_back("completed"); });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(events.empty());

    Engine::Step(1.0f / 60);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Succeeded);
    // The order of the entries in the group file, then the completion: each asset has been handed
    // over before the operation reports that it is done.
    std::vector<std::string> expected = {"TestLoadingPage", "BuildSetting", "LocalizeData", "icons",
                                         "BGM_Lobby",       "bg",           "bgSprite",     "completed"};
    EXPECT_EQ(events, expected);
    // Without the "completed" mark the same list also describes the stored results.
    expected.pop_back();
    EXPECT_EQ(Names(*operation), expected);
}

TEST_F(AssetLoaderTest, EachTypeIsBuiltFromItsEntry) {
    auto operation = AssetLoader::LoadAssets("BuiltIn");
    Engine::Step(1.0f / 60);
    const auto& results = operation->Results();
    ASSERT_EQ(results.size(), 7u);

    // The casts check the concrete type: a null pointer means that the entry was built as
    // something else.
    auto* page = dynamic_cast<GameObject*>(results[0].get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TemplateName(), "TestLoadingPage");
    EXPECT_NE(page->transform().Find("btnOk"), nullptr);
    // The template is fully built, child included, but stands in no scene.
    EXPECT_EQ(page->GetScene(), nullptr);

    auto* setting = dynamic_cast<TestSettingSO*>(results[1].get());
    ASSERT_NE(setting, nullptr);
    // The number comes from BuildSetting.json, through the settings loader registered in SetUp.
    EXPECT_EQ(setting->buildNo, 42);

    auto* text = dynamic_cast<TextAsset*>(results[2].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "<Rows/>");

    auto* atlas = dynamic_cast<SpriteAtlas*>(results[3].get());
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->GetSprite("icon_dia"), nullptr);
    EXPECT_EQ(atlas->GetSprite("icon_dia")->Name(), "icon_dia");
    EXPECT_EQ(atlas->GetSprite("icon_none"), nullptr);

    auto* clip = dynamic_cast<AudioClip*>(results[4].get());
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 60);

    auto* texture = dynamic_cast<Texture*>(results[5].get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 256);
    EXPECT_EQ(texture->height, 128);

    auto* sprite = dynamic_cast<Sprite*>(results[6].get());
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->Name(), "bg");
    // The entry gives no rect, so the sprite covers its whole texture, 256 by 128.
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 256, 128}));
}

TEST_F(AssetLoaderTest, AssetsThatCannotBeBuiltAreLoggedAndLeftOut) {
    LogCapture log;
    auto operation = AssetLoader::LoadAssets("Data");
    Engine::Step(1.0f / 60);
    // Assets that could not be built do not fail the group; they are missing from the results, and
    // the log names each of them.
    EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Succeeded);
    EXPECT_EQ(Names(*operation), (std::vector<std::string>{"LocalizeData", "SoundData"}));
    EXPECT_TRUE(log.ContainsError("TestMissingTemplate"));
    EXPECT_TRUE(log.ContainsError("Broken"));
    EXPECT_TRUE(log.ContainsError("Mystery"));
}

TEST_F(AssetLoaderTest, LoadFramesDelayCompletion) {
    // With three load frames the operation is still open after two and completes on the third.
    AssetLoader::SetLoadFrames(3);
    auto operation = AssetLoader::LoadAssets("BuiltIn");
    Engine::Run(2);
    EXPECT_FALSE(operation->IsDone());
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(AssetLoaderTest, FailedLabelCompletesFailedWithNothingDelivered) {
    AssetLoader::FailLabel("BuiltIn");
    int delivered = 0;
    auto operation = AssetLoader::LoadAssets("BuiltIn", [&](std::shared_ptr<Object>) { ++delivered; });
    // A forced failure also waits for a frame, so callers meet the same timing as on success.
    EXPECT_FALSE(operation->IsDone());
    Engine::Step(1.0f / 60);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Failed);
    EXPECT_FALSE(operation->Error().empty());
    EXPECT_TRUE(operation->Results().empty());
    EXPECT_EQ(delivered, 0);

    // The address lies in the failing group, so this single load fails too. It was requested
    // before the label is restored and the retry after, and both complete in the same frame: the
    // failure is settled when the load is requested, not when it completes.
    auto single = AssetLoader::LoadAsset("BuiltIn/bg");
    AssetLoader::FailLabel("BuiltIn", false);
    auto retry = AssetLoader::LoadAssets("BuiltIn");
    Engine::Step(1.0f / 60);
    EXPECT_EQ(single->GetStatus(), AsyncOperation::Status::Failed);
    EXPECT_EQ(retry->GetStatus(), AsyncOperation::Status::Succeeded);
}

TEST_F(AssetLoaderTest, UnknownKeysFailWithAnInvalidKeyErrorOnALaterFrame) {
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one list.
    for (auto load : {+[] { return AssetLoader::LoadAssets("NoSuchLabel"); },
                      +[] { return AssetLoader::LoadAsset("NoSuchAsset"); },
                      +[] { return AssetLoader::LoadAsset("LocalizeData"); }}) {  // in two groups
        auto operation = load();
        EXPECT_FALSE(operation->IsDone());
        Engine::Step(1.0f / 60);
        ASSERT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Failed);
        EXPECT_NE(operation->Error().find("invalid key"), std::string::npos) << operation->Error();
    }
    EXPECT_FALSE(AssetLoader::HasKey("NoSuchLabel"));
    // Two groups hold an asset of this name, so the bare name is no valid key; with the group in
    // front, as on the next line, it is.
    EXPECT_FALSE(AssetLoader::HasKey("LocalizeData"));
    EXPECT_TRUE(AssetLoader::HasKey("Data/LocalizeData"));
    // A label that only a single asset carries is a key as well.
    EXPECT_TRUE(AssetLoader::HasKey("Image"));
}

TEST_F(AssetLoaderTest, ExtraLabelsAndSingleAddressesReachTheSameAssets) {
    // Loading by this label brings only the asset that carries it, not the rest of its group.
    auto images = AssetLoader::LoadAssets("Image");
    auto byLabel = AssetLoader::LoadAsset("Data/LocalizeData");
    auto byName = AssetLoader::LoadAsset("BGM_Lobby");
    Engine::Step(1.0f / 60);
    EXPECT_EQ(Names(*images), (std::vector<std::string>{"icons"}));
    EXPECT_EQ(Names(*byLabel), (std::vector<std::string>{"LocalizeData"}));
    EXPECT_EQ(Names(*byName), (std::vector<std::string>{"BGM_Lobby"}));
}

TEST_F(AssetLoaderTest, ReleaseDropsResultsAndAReleasedLoadDeliversNothing) {
    auto loaded = AssetLoader::LoadAssets("BuiltIn");
    Engine::Step(1.0f / 60);
    AssetLoader::Release(loaded);
    // The operation object itself stays usable after the release; only its results are gone.
    EXPECT_TRUE(loaded->Results().empty());

    int delivered = 0;
    auto pending = AssetLoader::LoadAssets("BuiltIn", [&](std::shared_ptr<Object>) { ++delivered; });
    // Released before its frame came. The operation still ends, as failed, and the callback is
    // never called.
    AssetLoader::Release(pending);
    // Releasing null must be harmless.
    AssetLoader::Release(nullptr);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(pending->GetStatus(), AsyncOperation::Status::Failed);
    EXPECT_TRUE(pending->Results().empty());
}

TEST_F(AssetLoaderTest, MalformedGroupFilesAreReportedAndTheRestStillLoads) {
    // Cut off in the middle, so the whole group is lost.
    folder_.WriteGroup("Broken", "{ \"label\": ");
    // The first entry has no name. Only that entry is dropped, and the group still offers "human".
    folder_.WriteGroup(
        "Skeleton",
        R"({"label": "Skeleton", "assets": [{"type": "TextAsset"}, {"name": "human", "type": "AudioClip", "length": 2}]})");
    LogCapture log;
    // Opens the same folder again to take in the new files. A false result means that something
    // was reported, not that nothing was loaded, as the load below shows.
    EXPECT_FALSE(AssetLoader::Open(folder_.Root()));
    EXPECT_TRUE(log.ContainsError("Broken.json"));
    EXPECT_TRUE(log.ContainsError("Skeleton.json"));

    auto skeleton = AssetLoader::LoadAssets("Skeleton");
    Engine::Step(1.0f / 60);
    EXPECT_EQ(Names(*skeleton), (std::vector<std::string>{"human"}));

    // A capture of its own for the missing folder, so the errors of the first Open cannot satisfy
    // the check.
    LogCapture missing;
    EXPECT_FALSE(AssetLoader::Open((folder_.Path() / "nowhere").string()));
    EXPECT_TRUE(missing.ContainsError("nowhere"));
}

TEST_F(AssetLoaderTest, SettingsAssetLoaderThatThrowsIsContained) {
    // Unlike the loader in SetUp, this one parses with exceptions on, so "{oops" makes it throw.
    SettingsAssets::Register("ThrowingSO", [](const std::string&, const std::string& text) {
        return std::shared_ptr<SettingsAsset>(
            std::make_shared<TestSettingSO>(nlohmann::json::parse(text).dump()));
    });
    LogCapture log;
    // The exception must stop inside Load, which returns null and logs the asset's name.
    EXPECT_EQ(SettingsAssets::Load("ThrowingSO", "Camera", "{oops"), nullptr);
    EXPECT_TRUE(log.ContainsError("Camera"));
    // A type without a loader also gives null; here the log names the type.
    EXPECT_EQ(SettingsAssets::Load("UnregisteredSO", "Camera", "{}"), nullptr);
    EXPECT_TRUE(log.ContainsError("UnregisteredSO"));
}

}  // namespace
}  // namespace platform
