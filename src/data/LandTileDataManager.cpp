/*
 * Finds a land tile by exact coordinate text, so "1,2" does not match "1, 2".
 */
#include "data/LandTileDataManager.h"

namespace tqv {

const LandTileData* LandTileDataManager::GetLandTileDataByCoord(std::string_view coord) const {
    return FindFirst([&](const LandTileData& row) { return row.Coordinate == coord; });
}

}  // namespace tqv
