/*
 * Drives the loading page through its asset step, from the download prompt to the last group, with
 * loads that can be slowed down or made to fail. Each test prepares the loader, starts the first
 * scene, waits for the page, and then runs frames until a task is done or a failure shows. What
 * the player would see is read by UI name path, while progress is read from the page itself. The
 * retry tests share one pattern: fail a label, check what is shown, lift the failure, press the
 * button. The last two tests load the shipped group files and check that quitting releases the
 * groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "platform/Application.h"
#include "platform/EngineLog.h"
#include "platform/Slider.h"
#include "sandbox/SandboxContent.h"
#include "screens/GameContent.h"

namespace tqv::test {
namespace {

using platform::UiDriver;

class AssetLoadingTest : public StartupFixture {
protected:
    // Reads through the page pointer, so it may be called only once the page exists.
    static float Bar() { return Page()->loadingSlider->Value(); }
    static std::string OkCaption() { return Text("LoadingPage/btnOk/text"); }
};

TEST_F(AssetLoadingTest, ADownloadOf1536BytesWaitsForOkThenTheSixGroupsLoadInOrder) {
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([] { return UiDriver::IsVisible("LoadingPage/btnOk"); }));
    EXPECT_EQ(Text("LoadingPage/textVersion"), "[Dev] 1.0.0(1)");
    // 1536 bytes / 1024 = 1.5 KB. The text is readable by path although its object is hidden.
    EXPECT_EQ(Text("LoadingPage/textInfo"), "Download : 1.5 KB");
    EXPECT_FALSE(UiDriver::IsVisible("LoadingPage/textInfo")) << "the information text stays hidden";
    // A long wait without a press shows that the download really depends on the button and not on
    // time.
    Frames(300);
    EXPECT_TRUE(page.CurAssetKey().empty()) << "nothing loads before the player confirms";

    ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
    EXPECT_FALSE(UiDriver::IsVisible("LoadingPage/btnOk"));
    EXPECT_EQ(Text("LoadingPage/textInfo"), "DOWNLOADING\nASSET BUNDLE!!");
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AssetLoading); }));

    EXPECT_TRUE(platform::AssetDownloadRecord::IsDownloaded("Download"));
    EXPECT_EQ(Text("LoadingPage/textLoading"), "Loading Complete!");
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(page.CurLoadCount(), 6);
    const std::string info = Text("LoadingPage/textInfo");
    // rfind with position 0 tests only the start of the text, so this is a prefix check.
    EXPECT_EQ(info.rfind("LoadData at ", 0), 0u) << info;
    size_t previous = 0;
    for (const char* label : {"Data", "Template", "Material", "Image", "Skeleton", "GameEvent"}) {
        // The leading line break ties the label to the start of a line. The heading takes position
        // 0, so even the first group is found above the initial value of previous.
        const size_t at = info.find(std::string("\n") + label + " Load Complete At ");
        ASSERT_NE(at, std::string::npos) << label << " in " << info;
        EXPECT_GT(at, previous) << label << " loads after the group before it";
        previous = at;
    }
}

TEST_F(AssetLoadingTest, NothingToDownloadSkipsTheButton) {
    SkipDownload();
    StartFirstScene();
    WaitForPage();
    bool buttonShown = false;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled at every poll, because a button that showed only for a moment would be gone by
        // the time loading is done.
        buttonShown = buttonShown || UiDriver::IsVisible("LoadingPage/btnOk");
        return TaskDone(LoadTask::AssetLoading);
    }));
    EXPECT_FALSE(buttonShown);
}

// Within a group the bar creeps towards the group's mark over dummyLoadingTime, and stops there.
TEST_F(AssetLoadingTest, TheBarCreepsWithinAGroupUpToItsMarkAndNoFurther) {
    SkipDownload();
    // Makes a load last longer than the 750 frames this test runs once Data has begun, so the bar
    // moves by creeping alone and the load count stays 0.
    platform::AssetLoader::SetLoadFrames(1200);
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([&] { return page.CurAssetKey() == "Data"; }));
    Frames(150);
    EXPECT_GT(Bar(), 0.0f);
    // Six groups share the bar, so the mark of the first is 1/6. After 150 frames the bar is under
    // way, after 450 it has arrived, and 300 more must not move it.
    EXPECT_LT(Bar(), 1.0f / 6);
    Frames(300);
    EXPECT_FLOAT_EQ(Bar(), 1.0f / 6);
    Frames(300);
    EXPECT_FLOAT_EQ(Bar(), 1.0f / 6);
    EXPECT_EQ(page.CurLoadCount(), 0);
}

TEST_F(AssetLoadingTest, AFailedGroupIsReportedAndItsRetryGoesOn) {
    SkipDownload();
    // Material is the third group, so Data and Template are complete when it fails: the count is 2
    // and the bar stands at 2/6.
    platform::AssetLoader::FailLabel("Material");
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([&] { return !page.FailureMessage().empty(); }));
    EXPECT_EQ(Text("LoadingPage/textLoading"), "Loading Material failed!");
    EXPECT_NE(Text("LoadingPage/textInfo").find("Material Load Failed At "), std::string::npos);
    EXPECT_TRUE(UiDriver::IsVisible("LoadingPage/btnOk"));
    EXPECT_EQ(OkCaption(), "Retry");
    // Time enough for a bar that still crept to leave 2/6 on its way to 3/6.
    Frames(400);
    EXPECT_EQ(page.CurLoadCount(), 2);
    EXPECT_FLOAT_EQ(Bar(), 2.0f / 6) << "the bar does not creep past a failed group";
    EXPECT_FALSE(page.IsLoadTaskDone(LoadTask::AssetLoading));

    // The failure is lifted before the press, or the retry would meet it again.
    platform::AssetLoader::FailLabel("Material", false);
    ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AssetLoading); }));
    EXPECT_TRUE(page.FailureMessage().empty());
    EXPECT_NE(Text("LoadingPage/textInfo").find("Material Load Complete At "), std::string::npos);
    EXPECT_EQ(Text("LoadingPage/textLoading"), "Loading Complete!");
}

TEST_F(AssetLoadingTest, AFailedDownloadIsReportedAndItsRetryGoesOn) {
    platform::AssetLoader::FailLabel("Download");
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([] { return UiDriver::IsVisible("LoadingPage/btnOk"); }));
    // This first press confirms the download and runs into the failure; the press further down is
    // the retry.
    ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
    ASSERT_TRUE(RunUntil([&] { return !page.FailureMessage().empty(); }));
    EXPECT_EQ(Text("LoadingPage/textLoading").rfind("Download failed", 0), 0u);
    EXPECT_EQ(OkCaption(), "Retry");
    EXPECT_TRUE(page.CurAssetKey().empty()) << "no group loads after a failed download";

    platform::AssetLoader::FailLabel("Download", false);
    ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AssetLoading); }));
    EXPECT_TRUE(platform::AssetDownloadRecord::IsDownloaded("Download"));
}

// Two things wait on one button: a failed sign-in, which captions it Retry, and a download not yet
// confirmed. The press must serve both, or start-up would stall on the one left out.
TEST_F(AssetLoadingTest, OnePressRetriesTheFailedSignInAndConfirmsThePendingDownload) {
    platform::FakeServices::Auth().SetResult(platform::AuthService::Result::Cancelled, "");
    StartFirstScene();
    LoadingPage& page = WaitForPage();
    ASSERT_TRUE(RunUntil([&] {
        // Waits for both states together, so that the single press really meets the two of them.
        return !page.FailureMessage().empty() && Text("LoadingPage/textInfo") == "Download : 1.5 KB";
    }));
    EXPECT_EQ(OkCaption(), "Retry");

    platform::FakeServices::Auth().SetResult(platform::AuthService::Result::Succeeded, "user-3");
    ASSERT_TRUE(UiDriver::Click("LoadingPage/btnOk"));
    EXPECT_TRUE(RunUntil([] { return TaskDone(LoadTask::AuthInit) && TaskDone(LoadTask::AssetLoading); }));
}

TEST_F(AssetLoadingTest, EveryShippedGroupLoadsAndTheTextsReadFromItBeforeTheTablesArrive) {
    // Every piece's templates, as the client registers them.
    RegisterGameContent();
    RegisterSandboxContent();
    platform::LogCapture log;
    // Group files carry their label; files of one label load together, each label once.
    std::set<std::filesystem::path> files;
    // A directory listing has no guaranteed order; the set sorts the paths, so labels are loaded
    // in the same order on every run.
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::Paths::ContentRoot() / "assets" / "groups"))
        files.insert(entry.path());
    std::vector<std::string> labels;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        // With exceptions turned off, a malformed file yields a discarded value, which is no
        // object. The assertion below then fails and names the file.
        const nlohmann::json group = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(group.is_object() && group.contains("label") && group["label"].is_string()) << file;
        const std::string label = group["label"].get<std::string>();
        if (std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    for (const std::string& label : labels) {
        bool loaded = false;
        bool done = false;
        // The callback writes to locals of this loop pass, so the loop waits for it before going
        // on. The separate done flag ends the wait on a failed load as well, which is then
        // reported as a failure and not as a timeout.
        AssetManager::Instance().LoadAll(label, [&](bool succeeded, const std::string&) {
            loaded = succeeded;
            done = true;
        });
        ASSERT_TRUE(RunUntil([&] { return done; })) << label;
        EXPECT_TRUE(loaded) << label;
    }
    // A load can report success and still log an error on the way, so the log is judged
    // separately.
    for (const platform::LogLine& line : log.Lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;

    // Without a data set the text below can come only from the loaded groups, which is what
    // start-up relies on before the tables arrive.
    ASSERT_FALSE(DataManager::Shared()) << "no tables have arrived";
    EXPECT_EQ(LocalizeManager::Instance().GetText("UIAccountSelect_Desc"),
              "This device is linked to another account. Which account do you want to play?");
}

TEST_F(AssetLoadingTest, TheFrameRateOverlayComesWithTheFirstSceneAndQuittingReleasesTheGroups) {
    SkipDownload();
    StartFirstScene();
    WaitForPage();
    ASSERT_TRUE(RunUntil([] { return TaskDone(LoadTask::AssetLoading); }));
    EXPECT_TRUE(UiDriver::IsVisible("FPSCheck/FPSLabel"));
    // Only the version prefix is compared, as the text after it changes with the frame rate.
    EXPECT_EQ(Text("FPSCheck/FPSLabel").rfind("v1.0.0  ", 0), 0u) << Text("FPSCheck/FPSLabel");
    // Shows that the group was held beforehand, so that the checks after quitting prove a release.
    ASSERT_TRUE(AssetManager::Instance().IsLoaded("Data"));

    // Raises the quit event directly, leaving the test program itself running.
    platform::Application::Quitting().Invoke();
    for (const char* label : {"Data", "Template", "Material", "Image", "Skeleton", "GameEvent"})
        EXPECT_FALSE(AssetManager::Instance().IsLoaded(label)) << label;
}

}  // namespace
}  // namespace tqv::test
