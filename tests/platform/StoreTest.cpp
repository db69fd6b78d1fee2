/*
 * Checks the key-value store both through its own calls and through settings.json, the file it
 * keeps in the current data folder. Tests set values, usually call Reload so that the store reads
 * its file again, and then compare what the getters or the parsed file give. The store is shared
 * by the whole process, so the fixture's StoreDataFolder gives each test an empty folder and
 * reloads on the way in and out.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "StoreDataFolder.h"
#include "platform/EngineLog.h"
#include "platform/KeyValueStore.h"

using platform::KeyValueStore;

namespace {

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is in the file before the caller goes on.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class StoreTest : public ::testing::Test {
protected:
    std::filesystem::path SettingsFile() const { return folder_.Path() / "settings.json"; }
    StoreDataFolder folder_;
};

TEST_F(StoreTest, ValuesKeepTheirKindBeforeAndAfterReload) {
    KeyValueStore::SetInt("Vibration", 0);
    KeyValueStore::SetFloat("VolumeBgm", 0.1f);
    KeyValueStore::SetFloat("VolumeEff", 1.0f);
    KeyValueStore::SetString("GameMode", "Challenge");

    // The same expectations run twice: on the values as they were set, then on what the file gives
    // back.
    for (bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "after reload" : "cached");
        if (reloaded)
            KeyValueStore::Reload();
        EXPECT_EQ(KeyValueStore::GetInt("Vibration", 1), 0);
        // An exact comparison: 0.1f has to come back from its text bit for bit.
        EXPECT_EQ(KeyValueStore::GetFloat("VolumeBgm", 0.5f), 0.1f);
        EXPECT_EQ(KeyValueStore::GetFloat("VolumeEff", 0.5f), 1.0f);
        EXPECT_EQ(KeyValueStore::GetString("GameMode", "Normal"), "Challenge");
        // Another kind's reader sees the fallback, as a whole float is still a float.
        EXPECT_EQ(KeyValueStore::GetFloat("Vibration", -1), -1);
        EXPECT_EQ(KeyValueStore::GetString("Vibration", "none"), "none");
        // VolumeEff holds 1.0, yet it must not read as an int after a reload, so the file has to
        // keep it as a float and not as a bare 1.
        EXPECT_EQ(KeyValueStore::GetInt("VolumeEff", -1), -1);
        EXPECT_EQ(KeyValueStore::GetInt("GameMode", -1), -1);
        EXPECT_EQ(KeyValueStore::GetInt("SelectChapterKey", 1), 1);
        EXPECT_EQ(KeyValueStore::GetString("UserUniqueId"), "");
        EXPECT_TRUE(KeyValueStore::HasKey("GameMode"));
        EXPECT_FALSE(KeyValueStore::HasKey("UserUniqueId"));
    }

    auto file = nlohmann::json::parse(ReadText(SettingsFile()));
    EXPECT_TRUE(file["Vibration"].is_number_integer());
    EXPECT_TRUE(file["VolumeEff"].is_number_float());
    EXPECT_EQ(file["VolumeBgm"].get<double>(), 0.1);  // the float's shortest text, not 0.10000000149
    EXPECT_EQ(file["GameMode"], "Challenge");
}

TEST_F(StoreTest, DeletionsAreWrittenAtOnce) {
    KeyValueStore::SetInt("SelectChapterKey", 3);
    KeyValueStore::SetString("DeviceHash", "abc");
    KeyValueStore::DeleteKey("SelectChapterKey");
    // No Save comes before this, so the deletion must already be on disk.
    KeyValueStore::Reload();
    EXPECT_FALSE(KeyValueStore::HasKey("SelectChapterKey"));
    EXPECT_EQ(KeyValueStore::GetString("DeviceHash"), "abc");

    KeyValueStore::DeleteAll();
    KeyValueStore::Reload();
    EXPECT_FALSE(KeyValueStore::HasKey("DeviceHash"));
    // An emptied store still leaves a valid file, holding an empty object.
    EXPECT_EQ(nlohmann::json::parse(ReadText(SettingsFile())), nlohmann::json::object());
}

TEST_F(StoreTest, EveryChangeReplacesTheFileWholeAndPrivately) {
    // A stale temporary file must neither stop the next write nor outlast it.
    WriteText(folder_.Path() / "settings.json.tmp", "left by a crash");
    KeyValueStore::SetString("UserUniqueId", "u-1");
    KeyValueStore::SetInt("DamageText", 0);
    KeyValueStore::Save();

    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "settings.json.tmp"));
    auto file = nlohmann::json::parse(ReadText(SettingsFile()));
    EXPECT_EQ(file["UserUniqueId"], "u-1");
    EXPECT_EQ(file["DamageText"], 0);
    struct stat info {};
    ASSERT_EQ(::stat(SettingsFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An unfinished object, an array, an empty file and a string. The array and the string are
    // valid JSON, but the store accepts only an object at the top level.
    for (std::string corrupt : {"{\"Vibration\": 1,", "[1, 2]", "", "\"text\""}) {
        SCOPED_TRACE(corrupt);
        WriteText(SettingsFile(), corrupt);
        KeyValueStore::Reload();
        platform::LogCapture log;

        EXPECT_EQ(KeyValueStore::GetInt("Vibration", 7), 7);
        EXPECT_TRUE(log.ContainsError("settings.json"));
        // Each round must replace the copy set aside by the round before.
        EXPECT_EQ(ReadText(folder_.Path() / "settings.json.bad"), corrupt);

        // The store has to be usable straight after the failure: a new value is written and
        // survives a reload.
        KeyValueStore::SetInt("Vibration", 0);
        KeyValueStore::Reload();
        EXPECT_EQ(KeyValueStore::GetInt("Vibration", 7), 0);
    }
}

TEST_F(StoreTest, ChangingTheDataFolderReadsThatFoldersSettings) {
    KeyValueStore::SetString("GameMode", "Challenge");
    auto first = folder_.Path();
    // There is no Reload here, so the store itself has to notice that the folder has changed.
    platform::Paths::SetPersistentDataPath(folder_.Root() / "other");
    EXPECT_EQ(KeyValueStore::GetString("GameMode", "Normal"), "Normal");
    KeyValueStore::SetString("GameMode", "Other");

    platform::Paths::SetPersistentDataPath(first);
    // The first folder's value is intact, so writing Other touched only the second folder's file.
    EXPECT_EQ(KeyValueStore::GetString("GameMode", "Normal"), "Challenge");
}

TEST_F(StoreTest, ValuesJsonCannotHoldAreHandledWithoutFailing) {
    platform::LogCapture log;
    KeyValueStore::SetFloat("VolumeMaster", 0.25f);
    // NaN and infinity are refused with an error naming the key, and the last good value, 0.25,
    // stays.
    KeyValueStore::SetFloat("VolumeMaster", std::nanf(""));
    KeyValueStore::SetFloat("VolumeMaster", INFINITY);
    EXPECT_TRUE(log.ContainsError("VolumeMaster"));
    EXPECT_EQ(KeyValueStore::GetFloat("VolumeMaster"), 0.25f);

    KeyValueStore::SetString("PlayerName", "bad \xff byte");
    KeyValueStore::Reload();
    // The byte FF cannot occur in UTF-8. It comes back as the three bytes of U+FFFD, the
    // replacement character, and the text around it is kept.
    EXPECT_EQ(KeyValueStore::GetString("PlayerName"), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(KeyValueStore::GetFloat("VolumeMaster"), 0.25f);
}

}  // namespace
