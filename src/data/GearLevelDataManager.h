#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/GearLevelData.h"

namespace tqv {

class GearLevelDataManager : public DataManagerBase<GearLevelData> {
public:
    GearLevelDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GearLevelData::RecordName) {}

    // The cost row of going from level to level + 1.
    const GearLevelData* GetByLevel(int level) const;
};

}  // namespace tqv
