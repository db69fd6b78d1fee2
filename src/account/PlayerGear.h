#pragma once
// One gear the account owns.
#include <cstdint>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "data/GearGradeData.h"
#include "data/GearTypeData.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv {

class PlayerGear : public RecordEntity<PlayerGearDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    // The gear grade row: the gear's type and grade.
    std::int32_t DataId() const { return GetRecord().DataId; }
    std::int32_t Level() const { return GetRecord().Level; }

    // None when the table lacks the row.
    const tqv::GearGradeData* GearGradeData() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->GearGrade().GetByDataId(DataId()) : nullptr;
    }
    // The type row the grade row names; none when either row is missing.
    const tqv::GearTypeData* GearTypeData() const {
        const tqv::GearGradeData* grade = GearGradeData();
        return grade ? DataManager::Instance()->GearType().GetByDataId(grade->GearTypeDataId) : nullptr;
    }
};

}  // namespace tqv
