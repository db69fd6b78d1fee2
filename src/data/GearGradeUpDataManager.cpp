/*
 * Searches the grade-up table by a row's own grade, by its material grade or by a span of grades.
 */
#include "data/GearGradeUpDataManager.h"

namespace tqv {

const GearGradeUpData* GearGradeUpDataManager::GetByGradeType(GearGradeType gearGradeType) const {
    return FindFirst([&](const GearGradeUpData& row) { return row.GearGradeType == gearGradeType; });
}

std::vector<const GearGradeUpData*> GearGradeUpDataManager::GetDataByMaterialGradeType(
    GearGradeType materialGradeType) const {
    return FindAll(
        [&](const GearGradeUpData& row) { return row.MaterialGearGradeType == materialGradeType; });
}

std::vector<const GearGradeUpData*> GearGradeUpDataManager::GetDownGradeDatasByGradeType(
    GearGradeType currentGradeType, GearGradeType targetGradeType) const {
    return FindAll([&](const GearGradeUpData& row) {
        // From Elite0 (4) down to Uncommon (2) this keeps grades 2 and 3. Equal grades, or a
        // target above current, match nothing.
        return EnumValue(row.GearGradeType) >= EnumValue(targetGradeType) &&
               EnumValue(row.GearGradeType) < EnumValue(currentGradeType);
    });
}

GearGradeType GearGradeUpDataManager::GetMaxGradeType() {
    // Takes the last member listed, here Legend1 (12), so the member list must end with the
    // greatest grade.
    return static_cast<GearGradeType>(EnumMembers<GearGradeType>().back().value);
}

}  // namespace tqv
