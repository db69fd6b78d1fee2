#pragma once
// Readies the land tile map's scene when it is opened on its own: loads the land table from the
// shipped tables and the setting and template groups when they are missing, then builds the map.
#include "platform/Component.h"

namespace tqv {

class UITileView;

class TileMapStarter : public platform::Component {
public:
    UITileView* tileView = nullptr;

    void Start() override;
    // True once the map has been built.
    bool IsReady() const { return ready_; }

private:
    void Finish(bool startScreens);

    bool ready_ = false;
};

}  // namespace tqv
