#pragma once
// Registers the land tile map's scene and templates.
namespace tqv {

void RegisterTileMapContent();

}  // namespace tqv
