/*
 * Manages the GearTypeData table and adds a lookup by enum value to the base.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/GearTypeData.h"

namespace tqv {

class GearTypeDataManager : public DataManagerBase<GearTypeData> {
public:
    GearTypeDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GearTypeData::RecordName) {}

    // Matches the GearType column; gear grade rows refer to this table by Id instead.
    const GearTypeData* GetByGearType(GearType gearType) const;
};

}  // namespace tqv
