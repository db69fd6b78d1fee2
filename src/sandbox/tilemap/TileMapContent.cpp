#include "sandbox/tilemap/TileMapContent.h"

namespace tqv {

void RegisterTileMapContent() {}

}  // namespace tqv
