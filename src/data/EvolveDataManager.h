#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/EvolveData.h"

namespace tqv {

class EvolveDataManager : public DataManagerBase<EvolveData> {
public:
    EvolveDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, EvolveData::RecordName) {}

    std::vector<const EvolveData*> GetAllBySkillEffectType(SkillEffectType skillEffectType) const;
    // Of the steps of the row's group ordered by Level, then Step, the first; null for an empty group.
    const EvolveData* GetFirst(const EvolveData& evolve) const;
    // Of the same order, the last step with Level <= the row's Level and Step < the row's Step.
    const EvolveData* GetBefore(const EvolveData& evolve) const;
};

}  // namespace tqv
