/*
 * Manages the MapData table and adds a weighted random draw within a pool.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/MapData.h"
#include "data/WeightedDraw.h"

namespace tqv {

class MapDataManager : public DataManagerBase<MapData> {
public:
    MapDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, MapData::RecordName) {}

    // poolId is matched against PoolId, not the row's Id. Passing a randomBelow of one's own
    // controls the draw.
    const MapData* GetDataInPool(int poolId,
                                 const RandomBelow& randomBelow = WeightedDraw::FreshRandomBelow) const;
};

}  // namespace tqv
