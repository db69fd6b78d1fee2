#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_LAND_TILE_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, Coordinate) \
    X(std::string, CoordinateSize) \
    X(std::string, TileImagePath) \
    X(std::string, BannerImagePath) \
    X(std::string, ScreenShotImagePath) \
    X(std::string, TileDesc) \
    X(std::string, HolderName) \
    X(std::string, GameModeSettingKey) \
    X(std::string, EventPath) \
    X(int, IsSale)
// clang-format on

TQV_DECLARE_RECORD(LandTileData, TQV_LAND_TILE_DATA_FIELDS)

}  // namespace tqv
