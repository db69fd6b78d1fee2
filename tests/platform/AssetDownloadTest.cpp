/*
 * Checks how remote asset groups are sized, downloaded and remembered. The fixture writes one
 * remote and one local group into a temporary asset folder and points the persistent data path at
 * a second folder, where the loader keeps its record of finished downloads. Requests return an
 * operation that finishes only as engine frames are stepped, and the tests read the outcome from
 * its status, from later size queries and from the record itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AssetTestFolder.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"

namespace platform {
namespace {

class AssetDownloadTest : public ::testing::Test {
protected:
    // The order matters: the reset clears earlier state, and the group files must exist before
    // Open reads them.
    void SetUp() override {
        Engine::Reset();
        AssetLoader::ResetTestControls();
        Paths::SetPersistentDataPath(data_.Path() / "data");
        assets_.WriteGroup("Download", R"({"label": "Download", "remote": true, "downloadBytes": 1536,
            "assets": [{"name": "BGM_Battle", "type": "AudioClip", "length": 90, "labels": ["IngameRes"]}]})");
        assets_.WriteGroup("BuiltIn",
                           R"({"label": "BuiltIn", "assets": [{"name": "bg", "type": "Texture"}]})");
        ASSERT_TRUE(AssetLoader::Open(assets_.Root()));
    }
    void TearDown() override {
        Paths::SetPersistentDataPath({});
        AssetLoader::ResetTestControls();
        Engine::Reset();
    }

    // The answer of GetDownloadSize once it completed; -1 when it failed.
    static int64_t DownloadSize(const std::string& label) {
        // Steps one frame per call, and checks that the answer is not there before that frame. The
        // status decides the result, because a failed query can still write to bytes.
        int64_t bytes = -1;
        auto operation = AssetLoader::GetDownloadSize(label, &bytes);
        EXPECT_FALSE(operation->IsDone());
        Engine::Step(1.0f / 60);
        EXPECT_TRUE(operation->IsDone());
        return operation->GetStatus() == AsyncOperation::Status::Succeeded ? bytes : -1;
    }

    AssetTestFolder assets_;
    AssetTestFolder data_;
};

TEST_F(AssetDownloadTest, RemoteGroupIsSizedThenDownloadedOverSeveralFramesThenFree) {
    EXPECT_EQ(DownloadSize("Download"), 1536);
    EXPECT_EQ(DownloadSize("IngameRes"), 1536);  // carried by an asset of the remote group
    // A group that is not remote has nothing to fetch.
    EXPECT_EQ(DownloadSize("BuiltIn"), 0);

    auto download = AssetLoader::DownloadDependencies("Download");
    std::vector<float> progress;
    // The limit of 20 frames keeps a download that never finishes from hanging the test.
    for (int frame = 0; frame < 20 && !download->IsDone(); ++frame) {
        Engine::Step(1.0f / 60);
        progress.push_back(download->PercentComplete());
    }
    ASSERT_TRUE(download->IsDone());
    EXPECT_EQ(download->GetStatus(), AsyncOperation::Status::Succeeded);
    // At least two samples, the first below 1, show that the download is spread over frames.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    EXPECT_EQ(DownloadSize("Download"), 0);
    EXPECT_EQ(DownloadSize("IngameRes"), 0);

    std::ifstream record(data_.Path() / "data" / "assets" / "downloaded.json");
    // Parsing without exceptions turns a missing or broken record into a discarded value, which
    // fails the comparison below instead of ending the test with a throw.
    auto json = nlohmann::json::parse(record, nullptr, false);
    EXPECT_EQ(json, nlohmann::json::parse(R"({"groups": ["Download"]})"));
}

TEST_F(AssetDownloadTest, FailedDownloadRecordsNothing) {
    AssetLoader::FailLabel("Download");
    // The forced failure hits the download but not the size query.
    EXPECT_EQ(DownloadSize("Download"), 1536);
    auto download = AssetLoader::DownloadDependencies("Download");
    ASSERT_TRUE(Engine::RunUntil([&] { return download->IsDone(); }, 20));
    EXPECT_EQ(download->GetStatus(), AsyncOperation::Status::Failed);
    EXPECT_FALSE(download->Error().empty());

    AssetLoader::FailLabel("Download", false);
    // Still the full size, so the failed attempt did not mark the group as downloaded.
    EXPECT_EQ(DownloadSize("Download"), 1536);
}

TEST_F(AssetDownloadTest, UnknownLabelFailsWithInvalidKey) {
    LogCapture log;
    int64_t bytes = -1;
    auto size = AssetLoader::GetDownloadSize("Nothing", &bytes);
    auto download = AssetLoader::DownloadDependencies("Nothing");
    Engine::Step(1.0f / 60);
    ASSERT_TRUE(size->IsDone());
    ASSERT_TRUE(download->IsDone());
    EXPECT_EQ(size->GetStatus(), AsyncOperation::Status::Failed);
    // The failed query overwrites the -1 with 0, so callers have to look at the status: 0 alone
    // could also mean that nothing is left to download.
    EXPECT_EQ(bytes, 0);
    EXPECT_NE(download->Error().find("invalid key"), std::string::npos);
    EXPECT_TRUE(log.ContainsError("Nothing"));
}

TEST_F(AssetDownloadTest, UnreadableRecordCountsAsNotDownloaded) {
    // The path climbs out of the folder Write starts from to reach the persistent data path set in
    // SetUp. The loader is already open by now, so the record has to be read later, when the size
    // is asked for.
    data_.Write("../data/assets/downloaded.json", "[garbage");
    LogCapture log;
    EXPECT_EQ(DownloadSize("Download"), 1536);
    EXPECT_TRUE(log.ContainsError("downloaded.json"));

    auto download = AssetLoader::DownloadDependencies("Download");
    ASSERT_TRUE(Engine::RunUntil([&] { return download->IsDone(); }, 20));
    // A broken record does not block later downloads; the new one counts.
    EXPECT_EQ(DownloadSize("Download"), 0);
}

}  // namespace
}  // namespace platform
