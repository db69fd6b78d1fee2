/*
 * Finds a gear grade row by gear type and grade together, with one search behind both lookups.
 */
#include "data/GearGradeDataManager.h"

namespace tqv {

const GearGradeData* GearGradeDataManager::GetData(int gearTypeDataId, GearGradeType gearGradeType) const {
    return FindFirst([&](const GearGradeData& row) {
        return row.GearTypeDataId == gearTypeDataId && row.GearGradeType == gearGradeType;
    });
}

const GearGradeData* GearGradeDataManager::GetByGearGradeTypeGearTypeData(
    GearGradeType gearGradeType, const GearTypeData& gearTypeData) const {
    // The key is the gear type row's Id, not its GearType value.
    return GetData(gearTypeData.Id, gearGradeType);
}

}  // namespace tqv
