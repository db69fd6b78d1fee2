/*
 * Writes the label of a free cell first, then overwrites it when a plot is given, so nothing of
 * the previously hovered plot remains in the texts.
 */
#include "sandbox/tilemap/UITileSelector.h"

#include "platform/GameObject.h"

namespace tqv {
namespace {

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void UITileSelector::Build(platform::Vector3 pos, const LandTileData* landTileData,
                           platform::Vector2Int coord) {
    posOnTileCam = pos;
    SetText(HolderText, "Empty");
    SetText(DescriptText, "");
    SetShown(IconLayer, false);
    std::string coordText = "[";
    coordText += std::to_string(coord.x);
    coordText += ", ";
    coordText += std::to_string(coord.y);
    coordText += "]";
    SetText(CoordText, coordText);
    if (!landTileData)
        return;
    SetText(HolderText, landTileData->HolderName.empty() ? "Land" : landTileData->HolderName);
    SetText(DescriptText, landTileData->TileDesc);
    SetShown(IconLayer, true);
    // Exactly one of the two icons is chosen for a plot, depending on whether it names a game
    // mode.
    const bool withoutMode = landTileData->GameModeSettingKey.empty();
    SetShown(LandObject, withoutMode);
    SetShown(ModIcon, !withoutMode);
    // A plot shows its own coordinate text, not the hovered cell: "3,4" reads "[3,4]", while a
    // free cell reads "[3, 4]".
    SetText(CoordText, "[" + landTileData->Coordinate + "]");
}

}  // namespace tqv
