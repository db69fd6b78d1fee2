#pragma once
// A plot's banner on the land tile map; tapping it selects the plot.
#include <memory>
#include <optional>

#include "data/LandTileData.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class UITileInfo : public platform::Component {
public:
    platform::GameObject* bannerView = nullptr;
    platform::Image* imageBanner = nullptr;
    std::optional<LandTileData> landTileData;
    platform::Vector3 posOnTileCam{};

    void Build(platform::Vector3 tileWorldPos, const LandTileData& data);
    // Raises "PGE_OnClickTileBanner" with the plot's first cell; a bad cell text is logged instead.
    void OnClickBanner();

private:
    std::shared_ptr<platform::Sprite> banner_;  // the image holds it by pointer
};

}  // namespace tqv
