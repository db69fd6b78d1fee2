/*
 * Binds the shared table manager to buddy skill rows, with no lookups beyond those the base class
 * provides.
 */
#pragma once
#include <string>

#include "data/BuddySkillData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class BuddySkillDataManager : public DataManagerBase<BuddySkillData> {
public:
    BuddySkillDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, BuddySkillData::RecordName) {}
};

}  // namespace tqv
