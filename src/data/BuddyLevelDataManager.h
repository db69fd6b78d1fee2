/*
 * Ties the shared table manager to buddy level rows and adds a lookup by level.
 */
#pragma once
#include <string>

#include "data/BuddyLevelData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class BuddyLevelDataManager : public DataManagerBase<BuddyLevelData> {
public:
    BuddyLevelDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, BuddyLevelData::RecordName) {}

    // Exact match only: a level not listed is not rounded to a neighbour.
    const BuddyLevelData* GetByLevel(int level) const;
};

}  // namespace tqv
