/*
 * Starts the tile map after making sure that the data tables and asset groups it depends on are
 * there. Start goes straight to Finish when both groups are loaded, and otherwise leaves Finish to
 * the load callback, so the map may begin some time after Start returns.
 */
#include "sandbox/tilemap/TileMapStarter.h"

#include <memory>
#include <string>
#include <vector>

#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "platform/Paths.h"
#include "sandbox/tilemap/UITileView.h"

namespace tqv {

void TileMapStarter::Start() {
    if (!DataManager::Initialized())
        DataManager::Initialize((platform::Paths::ContentRoot() / "tables").string(),
                                std::make_shared<ClientDataByteReader>());
    AssetManager& assets = AssetManager::Instance();
    // Read before loading begins, because afterwards the template group would count as loaded. It
    // tells Finish whether the UI manager still has to be initialized.
    const bool startScreens = !assets.IsLoaded(AssetKey::TemplateKey);
    std::vector<std::string> missing;
    for (const char* label : {AssetKey::BuiltInKey, AssetKey::TemplateKey})
        if (!assets.IsLoaded(label))
            missing.emplace_back(label);
    if (missing.empty()) {
        Finish(false);
        return;
    }
    // The callback holds a handle, so it does nothing if this component is gone by the time
    // loading ends.
    assets.LoadAll(missing, {},
                   [self = platform::Handle<TileMapStarter>(this), startScreens](bool, const std::string&) {
                       if (TileMapStarter* starter = self.Get())
                           starter->Finish(startScreens);
                   });
}

void TileMapStarter::Finish(bool startScreens) {
    if (startScreens)
        UIManager::Instance().Initialize();
    if (tileView)
        tileView->Init();
    else
        Log::Error("[Tile] Error : the tile map's scene has no tile view");
    ready_ = true;
}

}  // namespace tqv
