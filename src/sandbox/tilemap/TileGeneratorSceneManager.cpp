/*
 * Scans the painted grid into one record per plot, then writes the records out as CSV text. The
 * scan fills tileGenerateDatas and CsvText reads it back, so a write without a scan before it puts
 * out whatever the list holds at that moment, or just the header when it is empty. Failures are
 * logged where they happen and passed up as false.
 */
#include "sandbox/tilemap/TileGeneratorSceneManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "framework/Log.h"
#include "platform/Paths.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"

namespace tqv {
namespace {

namespace fs = std::filesystem;

// A free backup name in the folder: the second's own, else with "_1", "_2", ...
fs::path FreeBackupPath(const fs::path& folder) {
    const std::string name = TileGeneratorSceneManager::BackupName();
    // Drops the four characters of ".csv" so that a number can go in front of the extension. The
    // loop then takes the first number whose name is free.
    const std::string stem = name.substr(0, name.size() - 4);
    fs::path candidate = folder / name;
    std::error_code error;
    for (int n = 1; fs::exists(candidate, error); ++n)
        candidate = folder / (stem + "_" + std::to_string(n) + ".csv");
    return candidate;
}

}  // namespace

void TileGeneratorSceneManager::Start() {
    if (dataTileMapCenter)
        dataTileMapCenter->SetPosition({0.5f, 0.5f, 0});
}

// The && keeps WriteFile from running after a failed scan, so the file of the last good export
// stays as it was.
bool TileGeneratorSceneManager::GenerateLandTileDataSOCSV() {
    return TileMapToTileGenerateData() && WriteFile();
}

// Walks the rows from the lowest y and each row from the lowest x, with the upper bounds
// exclusive. The first cell met of a plot is therefore its lowest corner, and the plot extends
// from there towards higher x and y. For a size 2 plot at (3, 5), the cells (3, 6), (4, 5) and (4,
// 6) go into the excluded list and are skipped when the scan reaches them, even if they are
// painted.
bool TileGeneratorSceneManager::TileMapToTileGenerateData() {
    tileGenerateDatas.clear();
    const PaintedTileGrid::Bounds bounds = dataTileMap.CellBounds();
    std::vector<platform::Vector2Int> excluded;
    int tileId = 1;
    for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        for (int x = bounds.min.x; x < bounds.max.x; ++x) {
            const platform::Vector2Int cell{x, y};
            const std::string* tile = dataTileMap.GetTile(cell);
            if (!tile || std::find(excluded.begin(), excluded.end(), cell) != excluded.end())
                continue;
            const size_t mark = tile->find('_');
            // One tile name without an underscore cancels the whole export. The records gathered
            // so far are dropped so that no partial table stays in memory.
            if (mark == std::string::npos) {
                Log::Error("[Tile] Error : painted tile '" + *tile + "' at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") has no size code; nothing is exported");
                tileGenerateDatas.clear();
                return false;
            }
            // The code is the text between the first and second underscore, or up to the end when
            // there is no second one: "a_1_b" and "a_1" both give "1", which means size 2. Without
            // a second underscore the length comes out huge, and substr cuts it to what is left.
            const std::string code = tile->substr(mark + 1, tile->find('_', mark + 1) - mark - 1);
            const int size = code == "0" ? 1 : code == "1" ? 2 : code == "2" ? 3 : 0;
            if (size > 0) {
                AddTileGenerateData(tileId, cell, size);
                const std::vector<platform::Vector2Int> covered = GetExcludePosXY(cell, size);
                excluded.insert(excluded.end(), covered.begin(), covered.end());
            }
            // A tile with an unknown code adds no record but still uses up an id, so ids can have
            // gaps. Cells covered by an earlier plot use none.
            ++tileId;
        }
    }
    return true;
}

void TileGeneratorSceneManager::AddTileGenerateData(int tileId, platform::Vector2Int tileMapPos,
                                                    int coordSize) {
    TileGenerateData data;
    data.id = tileId;
    // The pairs are joined with semicolons because commas separate the columns; a size of 2 is
    // written "2;2".
    data.coordinate = std::to_string(tileMapPos.x) + ";" + std::to_string(tileMapPos.y);
    data.coordinateSize = std::to_string(coordSize) + ";" + std::to_string(coordSize);
    data.isSale = 0;
    tileGenerateDatas.push_back(std::move(data));
}

// Leaves out the plot's own first cell, so size 1 gives an empty list and size 3 gives eight
// cells.
std::vector<platform::Vector2Int> TileGeneratorSceneManager::GetExcludePosXY(platform::Vector2Int pos,
                                                                             int tileSize) {
    std::vector<platform::Vector2Int> cells;
    for (int i = 0; i < tileSize; ++i)
        for (int j = 0; j < tileSize; ++j)
            if (i != 0 || j != 0)
                cells.push_back({pos.x + i, pos.y + j});
    return cells;
}

std::string TileGeneratorSceneManager::CsvText() const {
    std::string text = std::string(kHeader) + "\n";
    for (const TileGenerateData& data : tileGenerateDatas)
        text += data.ToString() + "\n";
    return text + "\n";
}

fs::path TileGeneratorSceneManager::FilePath() {
    return platform::Paths::PersistentDataPath() / kFilePath;
}

std::string TileGeneratorSceneManager::BackupName() {
    const platform::WallClock& clock = platform::WallClock::Current();
    // The offset is added before the time is cut into days, so the day changes at local midnight.
    const auto local = std::chrono::floor<std::chrono::seconds>(clock.UtcNow()) + clock.LocalOffset();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{local - day};
    char stamp[32];
    // The fields are padded with zeros to a fixed width, so the names sort by local time.
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return std::string("LandTileDataSO_") + stamp + ".csv";
}

bool TileGeneratorSceneManager::WriteFile() {
    const fs::path file = FilePath();
    const fs::path folder = file.parent_path();
    // Being in the same folder as the target, the temporary file can be put in place by a plain
    // rename.
    const fs::path temporary = folder / (file.filename().string() + ".tmp");
    std::error_code error;
    fs::create_directories(folder, error);
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    if (error) {
        Log::Error("[Tile] Error : cannot make " + folder.string() + ": " + error.message());
        return false;
    }
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << CsvText();
        // Closing flushes the buffer, so the check below also catches a write that fails only at
        // the end, as on a full disk. A failed open shows up there too.
        out.close();
        if (!out) {
            Log::Error("[Tile] Error : cannot write " + temporary.string());
            fs::remove(temporary, error);
            return false;
        }
    }
    // A first export has nothing to back up. If the move fails, the old file is still in its place
    // and only the temporary one is removed.
    if (fs::exists(file, error)) {
        const fs::path backup = FreeBackupPath(folder);
        fs::rename(file, backup, error);
        if (error) {
            Log::Error("[Tile] Error : cannot move " + file.string() + " to " + backup.string() + ": " +
                       error.message());
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        Log::Error("[Tile] Error : cannot rename " + temporary.string() + " to " + file.string() + ": " +
                   error.message());
        return false;
    }
    Log::Print("[Tile] exported " + std::to_string(tileGenerateDatas.size()) + " plots to " + file.string());
    return true;
}

}  // namespace tqv
