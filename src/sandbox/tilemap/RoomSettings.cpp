/*
 * Clears the chosen plot and game mode, and registers that clearing for the Game reset stage.
 */
#include "sandbox/tilemap/RoomSettings.h"

#include "base/ResetRegistry.h"

namespace tqv {
namespace {

const base::JoinsReset joins{base::ResetStage::Game, "RoomSettings", &RoomSettings::ClearTileData};

}  // namespace

void RoomSettings::ClearTileData() {
    curLandTileData.reset();
    curGameModeSetting = nullptr;
}

}  // namespace tqv
