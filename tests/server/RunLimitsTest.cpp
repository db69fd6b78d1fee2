/*
 * Builds the content tables from disk and, for each chapter in them, derives the limits and clamps
 * three reports: too high, mixed and negative. One report object is reused, with only its two kill
 * counts changed between steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RunLimits.h"
#include "data/ClientDataByteReader.h"

namespace tqv::server::test {
namespace {

TEST(RunLimits, KillsAreBoundByWhatTheTimelineSpawns) {
    const DataManager::BuildResult tables =
        DataManager::Build((std::filesystem::path(TQV_SOURCE_DIR) / "content" / "tables").string(),
                           std::make_shared<ClientDataByteReader>());
    ASSERT_TRUE(tables.root) << tables.error;
    for (const ChapterData& chapter : tables.root->Chapter().All()) {
        const std::optional<RunLimits> limits = RunLimits::ForChapter(*tables.root, chapter);
        ASSERT_TRUE(limits) << chapter.Id;
        EXPECT_GT(limits->MaxKills(), 0) << chapter.Id;
        EXPECT_GE(limits->MaxBossKills(), 1) << chapter.Id;
        EXPECT_LE(limits->MaxBossKills(), limits->MaxKills()) << chapter.Id;

        RequestPackets::GameEnd report;
        // One above MaxKills is also above MaxBossKills, just checked to be no larger, so both
        // counts must be cut, each to its own limit.
        report.MonsterKill = limits->MaxKills() + 1;
        report.BossMonsterKill = limits->MaxKills() + 1;
        RunReport run = limits->Clamp(report);
        EXPECT_EQ(run.kills, limits->MaxKills()) << chapter.Id;
        EXPECT_EQ(run.bossKills, limits->MaxBossKills()) << chapter.Id;

        // Boss kills may not exceed kills, so 5 bosses in 3 kills come down to 3 at most. The
        // check is an upper bound because a chapter that allows a single boss gives 1.
        report.MonsterKill = 3;
        report.BossMonsterKill = 5;
        run = limits->Clamp(report);
        EXPECT_EQ(run.kills, 3) << chapter.Id;
        EXPECT_LE(run.bossKills, 3) << chapter.Id;

        report.MonsterKill = -1;
        report.BossMonsterKill = -1;
        run = limits->Clamp(report);
        EXPECT_EQ(run.kills, 0) << chapter.Id;
        EXPECT_EQ(run.bossKills, 0) << chapter.Id;
    }
}

}  // namespace
}  // namespace tqv::server::test
