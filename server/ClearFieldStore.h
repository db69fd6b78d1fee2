#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Database.h"
#include "packets/records/PlayerClearFieldDataRecord.h"

namespace tqv::server {

// The clear_fields table: per account and chapter row, cleared or not and the best time.
// Throws SqlError.
class ClearFieldStore {
public:
    explicit ClearFieldStore(Database& db) : db_(db) {}

    std::vector<PlayerClearFieldDataRecord> All(std::int64_t accountId);
    std::optional<PlayerClearFieldDataRecord> Find(std::int64_t accountId, int chapterDataId);
    // Records a played run: cleared stays cleared, the best time only grows.
    PlayerClearFieldDataRecord RecordRun(std::int64_t accountId, int chapterDataId, bool cleared,
                                         float minutes);

private:
    Database& db_;
};

}  // namespace tqv::server
