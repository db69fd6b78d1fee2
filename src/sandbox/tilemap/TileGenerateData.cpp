/*
 * Joins the row's columns with commas, id first and isSale last. Values are written unquoted, so
 * none may contain a comma.
 */
#include "sandbox/tilemap/TileGenerateData.h"

namespace tqv {

std::string TileGenerateData::ToString() const {
    std::string line = std::to_string(id);
    for (const std::string* column :
         {&gameModeSettingKey, &holderName, &tileDesc, &coordinate, &coordinateSize, &tileImagePath,
          &screenShotImagePath, &eventPath, &bannerImagePath})
        line += "," + *column;
    return line + "," + std::to_string(isSale);
}

}  // namespace tqv
