#pragma once
// Registers the land tile map's scenes ("LandTileMap", and "TileGenerator" for the layout export)
// and templates (the plot slot and the land information panel).
namespace tqv {

struct TileMapScenes {
    static constexpr const char* kTileMapScene = "LandTileMap";
    static constexpr const char* kTileGeneratorScene = "TileGenerator";
    // The painted layout the export scene reads, under the content root.
    static constexpr const char* kLayoutFile = "assets/tilemap/LandTileLayout.txt";
};

void RegisterTileMapContent();

}  // namespace tqv
