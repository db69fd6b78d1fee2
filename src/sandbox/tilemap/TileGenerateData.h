#pragma once
// One row of the land layout export, in the file's column order.
#include <string>

namespace tqv {

struct TileGenerateData {
    int id = 0;
    std::string gameModeSettingKey;
    std::string holderName;
    std::string tileDesc;
    std::string coordinate;      // "x;y"
    std::string coordinateSize;  // "w;d"
    std::string tileImagePath;
    std::string screenShotImagePath;
    std::string eventPath;
    std::string bannerImagePath;
    int isSale = 0;

    // The row's line, without the line end.
    std::string ToString() const;
};

}  // namespace tqv
