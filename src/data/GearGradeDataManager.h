/*
 * Manages the GearGradeData table, whose rows are looked up by gear type and grade together.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/GearGradeData.h"
#include "data/GearTypeData.h"

namespace tqv {

class GearGradeDataManager : public DataManagerBase<GearGradeData> {
public:
    GearGradeDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GearGradeData::RecordName) {}

    // gearTypeDataId is the Id of a GearTypeData row; both conditions must hold in the same row.
    const GearGradeData* GetData(int gearTypeDataId, GearGradeType gearGradeType) const;
    // The same search as GetData, with the arguments in the opposite order.
    const GearGradeData* GetByGearGradeTypeGearTypeData(GearGradeType gearGradeType,
                                                        const GearTypeData& gearTypeData) const;
};

}  // namespace tqv
