/*
 * Shows a plot's banner when it has an image path, and on a tap raises an event with the cell
 * parsed from the record that Build copied. Taps before the first Build do nothing.
 */
#include "sandbox/tilemap/UITileInfo.h"

#include <any>

#include "framework/AssetManager.h"
#include "framework/GameEventManager.h"
#include "framework/GameEventPath.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "sandbox/tilemap/TileCoordText.h"

namespace tqv {

void UITileInfo::Build(platform::Vector3 tileWorldPos, const LandTileData& data) {
    posOnTileCam = tileWorldPos;
    landTileData = data;
    // Hidden first, so that a plot without a banner path, which returns just below, does not keep
    // the previous plot's banner.
    if (bannerView)
        bannerView->SetActive(false);
    if (data.BannerImagePath.empty())
        return;
    if (imageBanner) {
        banner_ = AssetManager::Instance().GetAssetTexture2Sprite(data.BannerImagePath);
        imageBanner->SetSprite(banner_.get());
        imageBanner->spriteName = data.BannerImagePath;
    }
    if (bannerView)
        bannerView->SetActive(true);
}

void UITileInfo::OnClickBanner() {
    if (!landTileData)
        return;
    const auto cell = TileCoordText::Parse(landTileData->Coordinate);
    if (!cell) {
        Log::Error("[Tile] Error : banner of plot " + std::to_string(landTileData->Id) +
                   " has the coordinate '" + landTileData->Coordinate + "'");
        return;
    }
    // Listeners must cast the value to the exact type of the parsed cell, as std::any does not
    // convert.
    GameEventManager::Instance().Raise(GameEventPath::PGE_OnClickTileBanner, {std::any(*cell)});
}

}  // namespace tqv
