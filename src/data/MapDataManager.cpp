/*
 * Draws a map from one pool: filters the rows by PoolId, then picks among them by Prob.
 */
#include "data/MapDataManager.h"

namespace tqv {

const MapData* MapDataManager::GetDataInPool(int poolId, const RandomBelow& randomBelow) const {
    const auto rows = FindAll([&](const MapData& row) { return row.PoolId == poolId; });
    return WeightedDraw::Pick(
        rows, [](const MapData& row) { return row.Prob; }, randomBelow);
}

}  // namespace tqv
