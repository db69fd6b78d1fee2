/*
 * Creates the map and then decorates the larger plots from the land table. The operations that
 * take a cell as text parse it through GetCoord, which logs bad text, and pass the cell on to the
 * map or the camera if that is set.
 */
#include "sandbox/tilemap/UITileView.h"

#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "sandbox/tilemap/TileCamera.h"
#include "sandbox/tilemap/TileCoordText.h"
#include "sandbox/tilemap/TileGenerater.h"

namespace tqv {

void UITileView::Init() {
    if (!TileGenerater) {
        Log::Error("[Tile] Error : the tile view has no tile map");
        return;
    }
    // The tiles are created before the loop below, whose decorations are set on that same map.
    TileGenerater->CreateTile();
    const DataManager* data = DataManager::Instance();
    if (!data)
        return;
    for (const LandTileData& record : data->LandTile().All()) {
        // The size text is compared literally: "2,2" gives "Is_boss_2x2", and a size such as "1,1"
        // gives null, so that plot gets no decoration.
        const char* key = record.CoordinateSize == "2,2"   ? "Is_boss_2x2"
                          : record.CoordinateSize == "3,3" ? "Is_boss_3x3"
                                                           : nullptr;
        if (key)
            SetEvent(record.Coordinate, key);
    }
}

std::optional<platform::Vector2Int> UITileView::GetCoord(const std::string& strCoord) {
    const auto cell = TileCoordText::Parse(strCoord);
    if (!cell)
        Log::Error("[Tile] Error : bad coordinate '" + strCoord + "'");
    return cell;
}

void UITileView::SetEvent(const std::string& strCoord, const std::string& eventKey) {
    // The text is parsed before the map is tested, so a bad coordinate is logged even when there
    // is no map.
    if (const auto cell = GetCoord(strCoord); cell && TileGenerater)
        TileGenerater->SetEvent(*cell, eventKey);
}

void UITileView::RemoveEvent(const std::string& strCoord, const std::string& eventKey) {
    if (const auto cell = GetCoord(strCoord); cell && TileGenerater)
        TileGenerater->RemoveEvent(*cell, eventKey);
}

void UITileView::RemoveEvent(const std::string& strCoord, const std::vector<std::string>& eventKeys) {
    // The text is parsed again for each key, so a bad coordinate is logged once per key.
    for (const std::string& key : eventKeys)
        RemoveEvent(strCoord, key);
}

void UITileView::SetCamPos(const std::string& strCoord) {
    if (const auto cell = GetCoord(strCoord); cell && TileCamera)
        TileCamera->SetPos({static_cast<float>(cell->x), static_cast<float>(cell->y)});
}

void UITileView::Show(bool isShow) {
    gameObject().SetActive(isShow);
}

bool UITileView::IsOpen() const {
    return gameObject().ActiveSelf();
}

}  // namespace tqv
