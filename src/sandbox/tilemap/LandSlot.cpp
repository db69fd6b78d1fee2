/*
 * Fills a list entry from a plot's record and, on a tap, copies that plot and its game mode into
 * RoomSettings. Build has to come first, since a tap passes on what Build stored.
 */
#include "sandbox/tilemap/LandSlot.h"

#include "framework/AssetManager.h"
#include "platform/GameObject.h"
#include "sandbox/tilemap/RoomSettings.h"
#include "sandbox/tilemap/TileCoordText.h"

namespace tqv {

void LandSlot::Build(const LandTileData& data, GameModeSettingSO* setting, std::function<void()> callback) {
    landTileData = data;
    gameModeSetting = platform::Handle<GameModeSettingSO>(setting);
    clickCallback = std::move(callback);
    if (textUserName)
        textUserName->text = data.HolderName;
    if (textDesc)
        textDesc->text = data.TileDesc;
    if (textCoordinate)
        textCoordinate->text = TileCoordText::Spaced(data.Coordinate);
    if (imageTile) {
        tileSprite_ = AssetManager::Instance().GetAssetTexture2Sprite(data.TileImagePath);
        imageTile->SetSprite(tileSprite_.get());
        imageTile->spriteName = data.TileImagePath;
    }
    // A slot built again for another plot starts out unselected.
    SelectSlot(false);
}

void LandSlot::OnClickSlot() {
    // Stored before the callback runs, so the callback can already read the new choice.
    RoomSettings::curLandTileData = landTileData;
    RoomSettings::curGameModeSetting = gameModeSetting;
    if (clickCallback)
        clickCallback();
    // Marked last, so a callback that deselects the list's slots leaves this one selected.
    SelectSlot(true);
}

void LandSlot::SelectSlot(bool isSelect) {
    if (selected)
        selected->SetActive(isSelect);
}

void LandSlot::Show(bool isShow) {
    gameObject().SetActive(isShow);
}

}  // namespace tqv
