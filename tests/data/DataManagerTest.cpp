/*
 * Builds table sets from in-memory documents and checks the two layers of DataManager: Build,
 * which returns a root or an error, and Initialize and Reload, which install a root as the shared
 * instance. The reader supplies usable defaults for documents a test does not give, so each test
 * replaces only the ones it is about. A table that cannot be read fails the whole set, with the
 * version document as the exception, and a failed load leaves the installed root as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/LogCapture.h"
#include "support/TestTables.h"

namespace tqv {
namespace {

using test::MemoryReader;
using test::Table;
using ::testing::HasSubstr;

// The installed root is static, so it is dropped before and after each test; otherwise the checks
// for an uninitialised manager would depend on test order.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DataManager::Reset(); }
    void TearDown() override { DataManager::Reset(); }
};

// Returns a shared pointer so that a test can hand the reader to a build and still inspect its
// requests or mark documents as missing.
std::shared_ptr<MemoryReader> ReaderWith(std::map<std::string, std::string> documents) {
    return std::make_shared<MemoryReader>(std::move(documents));
}

TEST_F(DataManagerTest, BuildsEveryTableOnceInTableOrder) {
    auto reader = ReaderWith({});
    ASSERT_TRUE(DataManager::Build("path", reader).root);
    // Comparing the whole list rules out repeated reads as well as a changed order. The order is
    // visible to callers: it decides which table an error names when several are unreadable, and
    // the positions in GetDataStrings.
    const std::vector<std::string> expected = {"DataVersion",
                                               "BuddyData",
                                               "BuddyBreakThroughData",
                                               "BuddyLevelData",
                                               "CubeData",
                                               "LandTileData",
                                               "SettingData",
                                               "SequenceData",
                                               "ContentUnlockData",
                                               "AccountLevelData",
                                               "AccountLevelProductData",
                                               "AccountLevelProductRewardData",
                                               "AchievementData",
                                               "AttendancePointData",
                                               "AttendanceRewardData",
                                               "ChapterData",
                                               "ChapterDropData",
                                               "ChapterFirstRewardData",
                                               "DailyQuestData",
                                               "DailyQuestRewardData",
                                               "DailyShopData",
                                               "EvolveData",
                                               "GachaPoolData",
                                               "GameData",
                                               "GameShopData",
                                               "GearGradeData",
                                               "GearGradeUpData",
                                               "GearLevelData",
                                               "GearTypeData",
                                               "InitialSettingData",
                                               "SkillData",
                                               "SkillLevelData",
                                               "MapData",
                                               "MapPoolData",
                                               "MobPoolData",
                                               "MobData",
                                               "PlayerData",
                                               "PlayerLevelData",
                                               "RewardData",
                                               "CurrencyData",
                                               "MobSkillPatternData",
                                               "PeriodPointQuestData",
                                               "PeriodPointQuestModuleData",
                                               "PeriodProductData",
                                               "PeriodPointQuestPointRewardData",
                                               "ValuableDropData",
                                               "ValuableModuleData",
                                               "WeeklyQuestData",
                                               "WeeklyQuestRewardData",
                                               "BuddySkillData",
                                               "ChallengeSequenceData",
                                               "ChallengeGameData"};
    EXPECT_EQ(reader->requested, expected);
}

TEST_F(DataManagerTest, GetDataStringsGivesTheTablesAsReadWithTheVersionLast) {
    const std::string chapters = Table("ChapterData", {"<Id>1</Id>"});
    const std::string version = Table("DataVersion", {"<Version>v7</Version>"});
    const auto built =
        DataManager::Build("path", ReaderWith({{"ChapterData", chapters}, {"DataVersion", version}}));
    ASSERT_TRUE(built.root);
    EXPECT_EQ(built.root->DataVersion().Version(), "v7");
    const auto strings = built.root->GetDataStrings();
    // The list holds 51 tables and the version document. The version is read first but moved to
    // the end, so ChapterData, at index 15 in the reading order, stands at 14 here and the last
    // table at 50.
    ASSERT_EQ(strings.size(), 52u);
    EXPECT_EQ(strings.front().name, "BuddyData");
    // The text has to equal the input exactly, so the tables are handed out as they were read and
    // not written anew from the parsed rows.
    EXPECT_EQ(strings[14], (TableBytes{"ChapterData", chapters}));
    EXPECT_EQ(strings[50].name, "ChallengeGameData");
    EXPECT_EQ(strings.back(), (TableBytes{"DataVersion", version}));
}

TEST_F(DataManagerTest, AnUnreadableTableFailsTheWholeSetNamingTableAndReason) {
    struct Case {
        std::string table;
        std::string document;
        std::string reason;
    };
    // Row numbers in the messages count from 1, and the first repeat met while reading is the one
    // reported. For the Ids 9, 3, 9, 3 that is row 3 repeating row 1, before row 4 repeats row 2;
    // for 7, 7, 7 it is rows 1 and 2.
    const Case cases[] = {
        {"ChapterData", Table("ChapterData", {"<Id>5</Id>", "<Id>6</Id>", "<Id>5</Id>"}),
         "ChapterData: duplicate Id 5 in rows 1 and 3"},
        {"ChapterData", Table("ChapterData", {"<Id>9</Id>", "<Id>3</Id>", "<Id>9</Id>", "<Id>3</Id>"}),
         "ChapterData: duplicate Id 9 in rows 1 and 3"},
        {"ChapterData", Table("ChapterData", {"<Id>7</Id>", "<Id>7</Id>", "<Id>7</Id>"}),
         "ChapterData: duplicate Id 7 in rows 1 and 2"},
        {"GearTypeData", Table("GearTypeData", {"<GearType>Neck9</GearType>"}),
         "GearTypeData: row 1, element <GearType>: 'Neck9' is no member of GearType"},
        {"MobData", Table("MobData", {"<Hp>1e3</Hp>"}),
         "MobData: row 1, element <Hp>: '1e3' is not a valid int"},
        {"RewardData", "<ArrayOfRewardData>", "RewardData: not well-formed XML"},
        {"SettingData", Table("SettingData", {"<Name>MaxEnergy</Name>"}),
         "SettingData: no row for the setting 'DailyShopFreeDiaAmount'"},
        {"SettingData", Table("SettingData", {"<IntValue>1</IntValue>"}), "SettingData: row 1 has no Name"},
    };
    for (const auto& [table, document, reason] : cases) {
        // Only the document under test is replaced, so the reason found must come from that table.
        const auto built = DataManager::Build("path", ReaderWith({{table, document}}));
        EXPECT_FALSE(built.root);
        EXPECT_THAT(built.error, HasSubstr(reason));
    }

    // Starts from a complete settings document, since a missing setting is an error of its own.
    // The added row makes the repeated MaxEnergy the only fault.
    std::string settings = test::AllSettings();
    settings.insert(settings.find("</ArrayOfSettingData>"),
                    "<SettingData><Name>MaxEnergy</Name></SettingData>");
    EXPECT_THAT(DataManager::Build("path", ReaderWith({{"SettingData", settings}})).error,
                HasSubstr("SettingData: duplicate Name 'MaxEnergy'"));

    auto missing = ReaderWith({});
    missing->missing["MobData"] = true;
    // Compared for equality, not as a substring: the message is the table name followed by the
    // reader's own reason.
    EXPECT_EQ(DataManager::Build("path", missing).error, "MobData: no MobData here");
}

TEST_F(DataManagerTest, AMissingOrBrokenVersionDocumentIsAnEmptyVersion) {
    auto missing = ReaderWith({});
    missing->missing["DataVersion"] = true;
    // The readers cover a document that cannot be fetched, one that is not well-formed, and the
    // default one. In contrast to the tables, none of these stops the build; the version is just
    // empty.
    for (const auto& reader :
         {missing, ReaderWith({{"DataVersion", "<ArrayOfDataVersion>"}}), ReaderWith({})}) {
        const auto built = DataManager::Build("path", reader);
        ASSERT_TRUE(built.root) << built.error;
        EXPECT_EQ(built.root->DataVersion().Version(), "");
    }
}

TEST_F(DataManagerTest, InitializedOnlyAfterASuccessfulLoadAndAFailureKeepsTheOldTables) {
    base::LogCapture log;
    // Two rows with Id 1 make this reader fail on every use, so it serves both the first load and
    // the later reload.
    const auto broken = ReaderWith({{"ChapterData", Table("ChapterData", {"<Id>1</Id>", "<Id>1</Id>"})}});

    const DataLoadResult first = DataManager::Initialize("path", broken);
    EXPECT_FALSE(first.ok);
    EXPECT_THAT(first.error, HasSubstr("ChapterData: duplicate Id 1"));
    EXPECT_FALSE(DataManager::Initialized());
    // After a failed first load there is no instance at all, so code that calls Instance must
    // expect null until a load has succeeded.
    EXPECT_EQ(DataManager::Instance(), nullptr);
    EXPECT_TRUE(log.ContainsError("ChapterData: duplicate Id 1"));

    const auto good = ReaderWith({{"ChapterData", Table("ChapterData", {"<Id>1</Id><Chapter>4</Chapter>"})}});
    ASSERT_TRUE(DataManager::Initialize("good", good).ok);
    EXPECT_TRUE(DataManager::Initialized());
    const DataManager* loaded = DataManager::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DataPath(), "good");
    // The root keeps the very reader it was built with, which is checked by address.
    EXPECT_EQ(&loaded->ByteReader(), good.get());

    // A failed reload neither replaces the instance nor clears the initialised state; pointers
    // taken earlier still refer to the installed root.
    EXPECT_FALSE(DataManager::Reload("path", broken).ok);
    EXPECT_EQ(DataManager::Instance(), loaded);
    EXPECT_TRUE(DataManager::Initialized());
    // A null reader is reported as a failed build without a root.
    EXPECT_FALSE(DataManager::Build("path", nullptr).root);
}

TEST_F(DataManagerTest, RowsOfAHeldRootOutliveAReload) {
    const auto first =
        ReaderWith({{"ChapterData", Table("ChapterData", {"<Id>1</Id><Chapter>4</Chapter>"})}});
    ASSERT_TRUE(DataManager::Initialize("path", first).ok);
    // This shared pointer keeps the first root alive across the reload. The row below is a plain
    // pointer into that root and could dangle without it.
    const std::shared_ptr<const DataManager> held = DataManager::Shared();
    const ChapterData* row = held->Chapter().GetByChapter(4);

    const auto second =
        ReaderWith({{"ChapterData", Table("ChapterData", {"<Id>2</Id><Chapter>4</Chapter>"})}});
    ASSERT_TRUE(DataManager::Reload("path", second).ok);
    // Both sets have a row for chapter 4, so the look-up through the new instance gives Id 2 while
    // the held row still reads 1.
    EXPECT_EQ(DataManager::Instance()->Chapter().GetByChapter(4)->Id, 2);
    EXPECT_EQ(row->Id, 1);
}

}  // namespace
}  // namespace tqv
