#pragma once
// The plot and game mode chosen on the land tile map, kept for whatever is entered next.
#include <optional>

#include "data/LandTileData.h"
#include "framework/GameModeSettingSO.h"
#include "platform/Object.h"

namespace tqv {

struct RoomSettings {
    static inline std::optional<LandTileData> curLandTileData;
    static inline platform::Handle<GameModeSettingSO> curGameModeSetting;

    static void ClearTileData();
};

}  // namespace tqv
