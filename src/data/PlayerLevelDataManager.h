#pragma once
#include <cstdint>
#include <string>

#include "data/DataManagerBase.h"
#include "data/PlayerLevelData.h"

namespace tqv {

class PlayerLevelDataManager : public DataManagerBase<PlayerLevelData> {
public:
    PlayerLevelDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, PlayerLevelData::RecordName) {}

    const PlayerLevelData* GetByLevel(int level) const;
    // Exp of the level's row; 0 when the level has none.
    std::int64_t GetExpByLevel(int level) const;
    // The row of the highest threshold reached with exp; the top row beyond the top threshold;
    // null below every threshold or on an empty table.
    const PlayerLevelData* GetByExp(std::int64_t exp) const;
    // The row of the lowest threshold above exp; null at or above the top.
    const PlayerLevelData* GetNextByExp(std::int64_t exp) const;
};

}  // namespace tqv
