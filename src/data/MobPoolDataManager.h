/*
 * Manages the MobPoolData table and adds a weighted random draw within a pool.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/MobPoolData.h"
#include "data/WeightedDraw.h"

namespace tqv {

class MobPoolDataManager : public DataManagerBase<MobPoolData> {
public:
    MobPoolDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, MobPoolData::RecordName) {}

    // The result is the pool row, whose MobId names the mob; poolId is matched against PoolId, not
    // Id.
    const MobPoolData* GetDataInPool(int poolId,
                                     const RandomBelow& randomBelow = WeightedDraw::FreshRandomBelow) const;
};

}  // namespace tqv
