#pragma once
// Turns the painted land layout into "CSVData/LandTileDataSO.csv" under the data folder, one row
// per plot in the land table's column order, keeping the file it replaces as a timestamped backup.
//
// The new text goes to a temporary file first; only once it is fully written is the old file moved
// to its backup name ("_1", "_2" added when that second's name is taken) and the new one renamed
// into place, so a failed export never leaves the layout file missing.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "sandbox/tilemap/PaintedTileGrid.h"
#include "sandbox/tilemap/TileGenerateData.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class TileGeneratorSceneManager : public platform::Component {
public:
    static constexpr const char* kHeader =
        "Id,GameModeSettingKey,HolderName,TileDesc,Coordinate,CoordinateSize,TileImagePath,"
        "ScreenShotImagePath,"
        "EventPath,BannerImagePath,IsSale";
    static constexpr const char* kFilePath = "CSVData/LandTileDataSO.csv";

    PaintedTileGrid dataTileMap;
    platform::Transform* dataTileMapCenter = nullptr;
    std::vector<TileGenerateData> tileGenerateDatas;

    void Start() override;

    // False (logged) when the painting or the file system stops the export.
    bool GenerateLandTileDataSOCSV();
    bool TileMapToTileGenerateData();
    void AddTileGenerateData(int tileId, platform::Vector2Int tileMapPos, int coordSize);
    static std::vector<platform::Vector2Int> GetExcludePosXY(platform::Vector2Int pos, int tileSize);
    bool WriteFile();

    // The header, the rows and the closing empty line.
    std::string CsvText() const;
    static std::filesystem::path FilePath();
    // "LandTileDataSO_yyyyMMddHHmmss.csv" in local time by the wall clock.
    static std::string BackupName();
};

}  // namespace tqv
