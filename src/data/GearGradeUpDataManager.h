#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/GearGradeUpData.h"

namespace tqv {

class GearGradeUpDataManager : public DataManagerBase<GearGradeUpData> {
public:
    GearGradeUpDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GearGradeUpData::RecordName) {}

    const GearGradeUpData* GetByGradeType(GearGradeType gearGradeType) const;
    std::vector<const GearGradeUpData*> GetDataByMaterialGradeType(GearGradeType materialGradeType) const;
    // The grade-up steps from target up to current: rows with target <= grade < current.
    std::vector<const GearGradeUpData*> GetDownGradeDatasByGradeType(GearGradeType currentGradeType,
                                                                     GearGradeType targetGradeType) const;
    // The greatest grade there is, whatever the table holds.
    static GearGradeType GetMaxGradeType();
};

}  // namespace tqv
