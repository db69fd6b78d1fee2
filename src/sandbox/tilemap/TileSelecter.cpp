/*
 * Places the selection frame and fills its three labels. The two methods are independent of each
 * other, and parts that are not assigned are skipped.
 */
#include "sandbox/tilemap/TileSelecter.h"

#include "platform/Transform.h"

namespace tqv {

void TileSelecter::SetTransform(platform::Vector3 pos, platform::Vector3 size, bool worldSpace) {
    if (worldSpace)
        transform().SetLocalPosition(pos);
    else
        transform().SetPosition(pos);
    // Only this child is scaled, so labels placed outside it keep their size on large plots.
    if (ScaleTarget)
        ScaleTarget->SetLocalScale(size);
}

// A null plot means an empty cell: the holder reads "Empty", the description is cleared and the
// coordinates are still shown.
void TileSelecter::SetData(platform::Vector2Int pos, const LandTileData* data) {
    if (HolderText)
        HolderText->text = data ? data->HolderName : "Empty";
    if (DescriptText)
        DescriptText->text = data ? data->TileDesc : "";
    if (CoordText) {
        std::string coord = "[";
        coord += std::to_string(pos.x);
        coord += ", ";
        coord += std::to_string(pos.y);
        coord += "]";
        CoordText->text = std::move(coord);
    }
}

}  // namespace tqv
