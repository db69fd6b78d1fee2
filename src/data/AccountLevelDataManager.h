#pragma once
#include <cstdint>
#include <string>

#include "data/AccountLevelData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class AccountLevelDataManager : public DataManagerBase<AccountLevelData> {
public:
    AccountLevelDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, AccountLevelData::RecordName) {}

    // The level reached with that total experience; the top level beyond the top threshold; null
    // below every threshold or on an empty table.
    const AccountLevelData* GetByExp(std::int64_t exp) const;
    // The next level: the row of the lowest threshold above exp; null at or above the top.
    const AccountLevelData* GetNextByExp(std::int64_t exp) const;
    const AccountLevelData* GetByLevel(int level) const;
    // Exp of the level's row; 0 when the level has none.
    std::int64_t GetExpByLevel(int level) const;
};

}  // namespace tqv
