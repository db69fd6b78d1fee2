#pragma once
// The hover label of a cell on the land tile map: holder, description and cell, with the land or
// game-mode icon of a plot.
#include "data/LandTileData.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Text.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class UITileSelector : public platform::Component {
public:
    platform::Vector3 posOnTileCam{};
    platform::Text* HolderText = nullptr;
    platform::Text* DescriptText = nullptr;
    platform::Text* CoordText = nullptr;
    platform::GameObject* IconLayer = nullptr;
    platform::GameObject* LandObject = nullptr;
    platform::GameObject* ModIcon = nullptr;

    void Build(platform::Vector3 pos, const LandTileData* landTileData, platform::Vector2Int coord);
};

}  // namespace tqv
