/*
 * Checks stored settings across two layers, the key-value store and the caches MyPlayerPrefs keeps
 * above it, then the per-player game counters and a dictionary that is serialized as two parallel
 * lists. The cache cases read through both layers or touch just one of them, so the value that
 * comes back shows which layer answered.
 */
#include <gtest/gtest.h>

#include "ServiceStateFixture.h"
#include "framework/InGameAnalytics.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerSettings.h"
#include "framework/SerializableDictionary.h"
#include "platform/EngineLog.h"
#include "platform/KeyValueStore.h"

namespace tqv::test {
namespace {

using PrefsTest = ServiceStateFixture;

TEST_F(PrefsTest, FirstIntReadCachesItsDefaultForLaterReaders) {
    EXPECT_EQ(MyPlayerPrefs::GetInt("SelectChapterKey", 1), 1);
    // The first read cached its default 1, so this caller's own default of -1 is ignored.
    EXPECT_EQ(MyPlayerPrefs::GetInt("SelectChapterKey", -1), 1);
    EXPECT_FALSE(platform::KeyValueStore::HasKey("SelectChapterKey"));
    EXPECT_EQ(MyPlayerPrefs::GetInt("SelectChapterKey"), 0);  // the one-argument read skips the cache
}

TEST_F(PrefsTest, WritesGoThroughTheCacheToTheStore) {
    MyPlayerPrefs::SetInt("Vibration", 0);
    MyPlayerPrefs::SetString("GameMode", "Challenge");
    // Both steps are needed: with the caches dropped and the store read again, only persisted data
    // can answer the reads below.
    MyPlayerPrefs::ResetCaches();
    platform::KeyValueStore::Reload();
    EXPECT_EQ(MyPlayerPrefs::GetInt("Vibration", 1), 0);
    EXPECT_EQ(MyPlayerPrefs::GetString("GameMode", "Normal"), "Challenge");
}

TEST_F(PrefsTest, DeletedTextStaysInTheCache) {
    MyPlayerPrefs::SetString("UserUniqueId", "u-1");
    MyPlayerPrefs::DeleteKey("UserUniqueId");
    // The two-argument read still finds the cached text, while the one-argument read and HasKey
    // already see the deletion.
    EXPECT_EQ(MyPlayerPrefs::GetString("UserUniqueId", "none"), "u-1");
    EXPECT_EQ(MyPlayerPrefs::GetString("UserUniqueId"), "");
    EXPECT_FALSE(MyPlayerPrefs::HasKey("UserUniqueId"));
}

TEST_F(PrefsTest, FloatsAreNeverCached) {
    EXPECT_FLOAT_EQ(MyPlayerPrefs::GetFloat("VolumeBgm", 0.5f), 0.5f);
    // Writes behind MyPlayerPrefs, so a cached 0.5 would show in the next read.
    platform::KeyValueStore::SetFloat("VolumeBgm", 0.2f);
    EXPECT_FLOAT_EQ(MyPlayerPrefs::GetFloat("VolumeBgm", 0.5f), 0.2f);
}

TEST_F(PrefsTest, OldPlayerCountersReadUnderTheStoredName) {
    PlayerSettings::LoadPlayerData();
    EXPECT_EQ(PlayerSettings::allGameCnt, 0);
    MyPlayerPrefs::SetString("PlayerName", "kim");
    MyPlayerPrefs::SetInt("kim_allGameCnt", 5);
    MyPlayerPrefs::SetInt("kim_winGameCnt", 3);
    PlayerSettings::LoadPlayerData();
    PlayerSettings::AddLoseCnt(1);
    // The loaded 5 games plus one loss give 6. No loss count was stored, so that counter goes from
    // 0 to 1.
    EXPECT_EQ(PlayerSettings::allGameCnt, 6);
    EXPECT_EQ(PlayerSettings::winGameCnt, 3);
    EXPECT_EQ(PlayerSettings::loseGameCnt, 1);
}

TEST_F(PrefsTest, SerializableDictionaryRoundTripsAndRejectsMismatchedLists) {
    SerializableDictionary<std::string, bool> skills;
    skills["Meteor"] = true;
    skills["Hammer"] = false;
    skills.OnBeforeSerialize();
    EXPECT_EQ(skills.keys.size(), 2u);
    skills.clear();
    EXPECT_TRUE(skills.OnAfterDeserialize());
    EXPECT_TRUE(skills.at("Meteor"));

    skills.values.pop_back();
    platform::LogCapture log;
    EXPECT_FALSE(skills.OnAfterDeserialize());
    EXPECT_TRUE(log.ContainsError("there are no 2 keys and 1 values after deserialization."));

    // The lengths match here, so it is the repeated key that makes the rebuild fail.
    skills.keys = {"A", "A"};
    skills.values = {true, false};
    EXPECT_FALSE(skills.OnAfterDeserialize());
}

}  // namespace
}  // namespace tqv::test
