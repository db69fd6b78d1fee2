/*
 * Exposes the skill table with the operations DataManagerBase provides; its own part is naming the
 * record.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/SkillData.h"

namespace tqv {

class SkillDataManager : public DataManagerBase<SkillData> {
public:
    SkillDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, SkillData::RecordName) {}
};

}  // namespace tqv
