#pragma once
#include <string>
#include <string_view>

#include "data/DataManagerBase.h"
#include "data/LandTileData.h"

namespace tqv {

class LandTileDataManager : public DataManagerBase<LandTileData> {
public:
    LandTileDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, LandTileData::RecordName) {}

    // The first row whose Coordinate is exactly coord ("x,y").
    const LandTileData* GetLandTileDataByCoord(std::string_view coord) const;
};

}  // namespace tqv
