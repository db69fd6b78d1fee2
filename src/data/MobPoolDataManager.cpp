/*
 * Draws a mob entry from one pool: filters the rows by PoolId, then picks among them by Prob.
 */
#include "data/MobPoolDataManager.h"

namespace tqv {

const MobPoolData* MobPoolDataManager::GetDataInPool(int poolId, const RandomBelow& randomBelow) const {
    const auto rows = FindAll([&](const MobPoolData& row) { return row.PoolId == poolId; });
    return WeightedDraw::Pick(
        rows, [](const MobPoolData& row) { return row.Prob; }, randomBelow);
}

}  // namespace tqv
