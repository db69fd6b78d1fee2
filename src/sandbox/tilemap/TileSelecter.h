#pragma once
// The highlight frame of the selected cell or plot, with its holder, description and cell labels.
#include "data/LandTileData.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Text.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class TileSelecter : public platform::Component {
public:
    platform::Transform* ScaleTarget = nullptr;
    platform::Text* HolderText = nullptr;
    platform::Text* DescriptText = nullptr;
    platform::Text* CoordText = nullptr;

    // worldSpace places the frame by its local position, otherwise by its world position.
    void SetTransform(platform::Vector3 pos, platform::Vector3 size, bool worldSpace);
    void SetData(platform::Vector2Int pos, const LandTileData* data);
};

}  // namespace tqv
