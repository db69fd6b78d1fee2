// The land layout export: a painted grid read from its text file becomes the layout CSV, and the
// file it replaces is kept under a backup name of the export's second.
#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/WallClock.h"
#include "sandbox/tilemap/TileGeneratorSceneManager.h"
#include "sandbox/tilemap/TileMapContent.h"
#include "support/EngineFixture.h"

namespace tqv::test {
namespace {

namespace fs = std::filesystem;

// Opens in binary so that line endings are compared byte for byte. A file that cannot be opened
// reads as an empty string, so comparing two missing files would pass.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs each export inside the scratch folder and under a clock that stands still, so file names
// that carry the time can be compared exactly.
class LandTileExport : public EngineFixture {
protected:
    LandTileExport() : EngineFixture("tileexport") {}

    void SetUp() override {
        ResetAll();
        platform::Paths::SetPersistentDataPath(Root() / "data");
        // 2024-05-01 12:00:00 UTC, on a device nine hours ahead.
        clock_ = std::make_shared<platform::FixedWallClock>(
            std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{12},
            std::chrono::hours{9});
        // Set hands back the clock it replaces; TearDown must reinstall it, because the clock is
        // shared by the whole process.
        previous_ = platform::WallClock::Set(clock_);
        manager_ = platform::GameObject::Create("TileGeneratorSceneManager")
                       ->AddComponent<TileGeneratorSceneManager>();
    }
    // Undoes the global changes of SetUp: the clock first, then the data path, then the engine
    // state.
    void TearDown() override {
        platform::WallClock::Set(previous_);
        platform::Paths::SetPersistentDataPath({});
        ResetAll();
    }

    // False has two causes: the grid could not be read, or the export refused it. A malformed line
    // alone is neither, since the reader skips it. Each call overwrites painting.txt but leaves
    // earlier exports in place, which the backup test relies on.
    bool ExportPainting(const std::string& painting) {
        WriteFile("painting.txt", painting);
        const auto grid = PaintedTileGrid::Read(Root() / "painting.txt");
        if (!grid)
            return false;
        manager_->dataTileMap = *grid;
        return manager_->GenerateLandTileDataSOCSV();
    }
    static fs::path Csv() { return TileGeneratorSceneManager::FilePath(); }
    // Directory iteration has no fixed order, hence the sort before tests compare whole lists. The
    // folder must already exist, or the iterator throws.
    static std::vector<std::string> FilesInCsvFolder() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Csv().parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static constexpr const char* kHeader =
        "Id,GameModeSettingKey,HolderName,TileDesc,Coordinate,CoordinateSize,TileImagePath,"
        "ScreenShotImagePath,"
        "EventPath,BannerImagePath,IsSale\n";
    // Land_1 at (2, 0) covers x 2 to 3 and y 0 to 1, so the Land_0 at (3, 1) falls inside it.
    static constexpr const char* kPainting =
        "# two plots, a stray tile inside the 2x2 one, and a tile of an unknown size code\n"
        "0 0 Land_0\n"
        "2 0 Land_1\n"
        "3 1 Land_0\n"
        "0 1 Land_9\n"
        "1 1 Land_0\n";

    // Kept by its concrete type so that a test can call Advance on it.
    std::shared_ptr<platform::FixedWallClock> clock_;
    std::shared_ptr<platform::WallClock> previous_;
    TileGeneratorSceneManager* manager_ = nullptr;
};

TEST_F(LandTileExport, APaintedGridGivesTheGoldenFile) {
    ASSERT_TRUE(ExportPainting(kPainting));
    EXPECT_EQ(Csv(), Root() / "data" / "CSVData" / "LandTileDataSO.csv");
    EXPECT_EQ(ReadAll(Csv()),
              ReadAll(fs::path(TQV_SOURCE_DIR) / "tests/sandbox_tilemap/golden/LandTileDataSO.csv"));
    // A first export has nothing to replace, so no backup may appear beside it.
    EXPECT_EQ(FilesInCsvFolder(), std::vector<std::string>{"LandTileDataSO.csv"});
}

TEST_F(LandTileExport, AnEmptyGridGivesTheHeaderOnly) {
    ASSERT_TRUE(ExportPainting("# nothing painted\n"));
    // kHeader already ends its own line; the second newline is the empty line that closes the
    // file, with or without rows before it.
    EXPECT_EQ(ReadAll(Csv()), std::string(kHeader) + "\n");
}

// The clock does not move between the three exports, so their backups compete for one name. The
// second export moves the first file to 20240501210000 (12:00 UTC plus nine hours), and the third
// finds that name taken and adds _1.
TEST_F(LandTileExport, EachExportKeepsThePreviousFileUnderAFreeBackupNameOfItsSecond) {
    ASSERT_TRUE(ExportPainting("0 0 Land_0\n"));
    const std::string first = ReadAll(Csv());
    ASSERT_TRUE(ExportPainting("0 0 Land_1\n"));
    const std::string second = ReadAll(Csv());
    ASSERT_TRUE(ExportPainting("0 0 Land_2\n"));
    EXPECT_EQ(FilesInCsvFolder(),
              (std::vector<std::string>{"LandTileDataSO.csv", "LandTileDataSO_20240501210000.csv",
                                        "LandTileDataSO_20240501210000_1.csv"}));
    const fs::path folder = Csv().parent_path();
    EXPECT_EQ(ReadAll(folder / "LandTileDataSO_20240501210000.csv"), first);
    EXPECT_EQ(ReadAll(folder / "LandTileDataSO_20240501210000_1.csv"), second);
    // Id 1, three empty columns, cell 0;0, size 3;3, four empty columns and IsSale 0. Semicolons
    // split the pairs because the comma already splits columns.
    EXPECT_NE(ReadAll(Csv()).find("1,,,,0;0,3;3,,,,,0\n"), std::string::npos);

    // 61 seconds turn 21:00:00 into 21:01:01, so both the minute and the second must follow the
    // clock.
    clock_->Advance(std::chrono::seconds{61});
    EXPECT_EQ(TileGeneratorSceneManager::BackupName(), "LandTileDataSO_20240501210101.csv");
}

// The good tile before the bad one shows that nothing is written in part. The refusal also has to
// come before the backup step, or the folder would hold a second file.
TEST_F(LandTileExport, ATileWithoutASizeCodeStopsTheExportAndLeavesTheFileAlone) {
    ASSERT_TRUE(ExportPainting("0 0 Land_0\n"));
    const std::string before = ReadAll(Csv());
    platform::LogCapture log;
    EXPECT_FALSE(ExportPainting("0 0 Land_0\n4 4 Land\n"));
    EXPECT_TRUE(log.Contains("painted tile 'Land' at (4, 4) has no size code"));
    EXPECT_EQ(ReadAll(Csv()), before);
    EXPECT_EQ(FilesInCsvFolder(), std::vector<std::string>{"LandTileDataSO.csv"});
}

// One line has a letter for a number and the other a word too many. Both are reported by their
// place in the text, counted from 1, and the remaining tile still becomes row 1.
TEST_F(LandTileExport, ABadPaintingLineIsLoggedAndSkipped) {
    platform::LogCapture log;
    ASSERT_TRUE(ExportPainting("0 0 Land_0\n1 x Land_0\n2 2 Land_0 extra\n"));
    EXPECT_TRUE(log.Contains("painted grid line 2 '1 x Land_0'"));
    EXPECT_TRUE(log.Contains("painted grid line 3 '2 2 Land_0 extra'"));
    EXPECT_EQ(ReadAll(Csv()), std::string(kHeader) + "1,,,,0;0,1;1,,,,,0\n\n");
}

TEST_F(LandTileExport, TheShippedPaintingGivesTheShippedPlotsCells) {
    const auto grid = PaintedTileGrid::Read(platform::Paths::ContentRoot() / TileMapScenes::kLayoutFile);
    ASSERT_TRUE(grid);
    manager_->dataTileMap = *grid;
    // Runs only the step from grid to rows, so no CSV is written. The comparison below includes
    // the order: y ascending, then x.
    ASSERT_TRUE(manager_->TileMapToTileGenerateData());
    std::vector<std::string> cells;
    for (const TileGenerateData& row : manager_->tileGenerateDatas)
        cells.push_back(row.coordinate + " " + row.coordinateSize);
    // The plots of the shipped land table, row by row of the painting.
    EXPECT_EQ(cells,
              (std::vector<std::string>{"10;10 3;3", "14;10 2;2", "17;10 1;1", "20;10 2;2", "10;14 2;2",
                                        "13;14 1;1", "15;14 3;3", "19;14 1;1", "10;17 1;1", "12;17 2;2"}));
}

}  // namespace
}  // namespace tqv::test
