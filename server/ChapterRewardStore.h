#pragma once
// The chapter first-clear rewards an account has taken, per chapter row, kept as account records
// beside the clear_fields table. Throws SqlError.
#include <cstdint>
#include <vector>

#include "Database.h"
#include "packets/FieldList.h"
#include "packets/records/PlayerClearFieldDataRecord.h"

namespace tqv::server {

struct ChapterFirstRewardClaims {
    // The chapter row.
    std::int32_t ChapterDataId = 0;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    // Chapter first-clear reward rows taken, in the order taken.
    std::vector<std::int32_t> RewardDataIds;

    TQV_FIELDS(ChapterDataId, Id, PlayerId, RewardDataIds)
};

class ChapterRewardStore {
public:
    explicit ChapterRewardStore(Database& db) : db_(db) {}

    std::vector<std::int32_t> Taken(std::int64_t accountId, int chapterDataId);
    void Add(std::int64_t accountId, int chapterDataId, std::int32_t rewardDataId);
    // Sets each record's FirstRewardDataIds to the rewards taken of its chapter.
    void Fill(std::int64_t accountId, std::vector<PlayerClearFieldDataRecord>& fields);
    void Fill(std::int64_t accountId, PlayerClearFieldDataRecord& field);

private:
    Database& db_;
};

}  // namespace tqv::server
