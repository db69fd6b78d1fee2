#include "sandbox/tilemap/TileSelecter.h"

#include "platform/Transform.h"

namespace tqv {

void TileSelecter::SetTransform(platform::Vector3 pos, platform::Vector3 size, bool worldSpace) {
    if (worldSpace)
        transform().SetLocalPosition(pos);
    else
        transform().SetPosition(pos);
    if (ScaleTarget)
        ScaleTarget->SetLocalScale(size);
}

void TileSelecter::SetData(platform::Vector2Int pos, const LandTileData* data) {
    if (HolderText)
        HolderText->text = data ? data->HolderName : "Empty";
    if (DescriptText)
        DescriptText->text = data ? data->TileDesc : "";
    if (CoordText)
        CoordText->text = "[" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + "]";
}

}  // namespace tqv
