#pragma once
#include <string>
#include <string_view>

#include "data/DataManagerBase.h"
#include "data/MapPoolData.h"
#include "data/WeightedDraw.h"

namespace tqv {

class MapPoolDataManager : public DataManagerBase<MapPoolData> {
public:
    MapPoolDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, MapPoolData::RecordName) {}

    // A row drawn by weight among those of the chapter whose stage range holds stage.
    const MapPoolData* GetData(int chapter, int stage, std::string_view coordinateSize,
                               const RandomBelow& randomBelow = WeightedDraw::FreshRandomBelow) const;
    // A row (not a key) drawn by weight among those of that coordinate size.
    const MapPoolData* GetMapKeyInPool(std::string_view coordinateSize,
                                       const RandomBelow& randomBelow = WeightedDraw::FreshRandomBelow) const;
};

}  // namespace tqv
