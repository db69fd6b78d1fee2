/*
 * Keeps one claims record per chapter row within an account's records and copies its reward ids
 * into the clear records sent to the client. Taken and Add find that record by the same chapter
 * test.
 */
#include "ChapterRewardStore.h"

#include "RecordStore.h"

namespace tqv::server {

std::vector<std::int32_t> ChapterRewardStore::Taken(std::int64_t accountId, int chapterDataId) {
    const auto claims = RecordStore<ChapterFirstRewardClaims>(db_).FindIf(
        accountId, [&](const ChapterFirstRewardClaims& held) { return held.ChapterDataId == chapterDataId; });
    return claims ? claims->RewardDataIds : std::vector<std::int32_t>{};
}

// Appends without looking for a duplicate, so the caller asks Taken first, as the reward handler
// does.
void ChapterRewardStore::Add(std::int64_t accountId, int chapterDataId, std::int32_t rewardDataId) {
    RecordStore<ChapterFirstRewardClaims> store(db_);
    std::optional<ChapterFirstRewardClaims> claims = store.FindIf(
        accountId, [&](const ChapterFirstRewardClaims& held) { return held.ChapterDataId == chapterDataId; });
    if (!claims) {
        ChapterFirstRewardClaims added{.ChapterDataId = chapterDataId, .RewardDataIds = {rewardDataId}};
        store.Insert(accountId, added);
        return;
    }
    claims->RewardDataIds.push_back(rewardDataId);
    store.Put(accountId, *claims);
}

// Reads the account's claims once and matches them in memory, instead of one lookup per field.
void ChapterRewardStore::Fill(std::int64_t accountId, std::vector<PlayerClearFieldDataRecord>& fields) {
    const std::vector<ChapterFirstRewardClaims> all =
        RecordStore<ChapterFirstRewardClaims>(db_).All(accountId);
    for (PlayerClearFieldDataRecord& field : fields) {
        // Emptied first, so a chapter with no claims record ends with an empty list rather than
        // whatever the caller passed in.
        field.FirstRewardDataIds.clear();
        for (const ChapterFirstRewardClaims& claims : all) {
            if (claims.ChapterDataId == field.DataId) {
                field.FirstRewardDataIds = claims.RewardDataIds;
            }
        }
    }
}

void ChapterRewardStore::Fill(std::int64_t accountId, PlayerClearFieldDataRecord& field) {
    field.FirstRewardDataIds = Taken(accountId, field.DataId);
}

}  // namespace tqv::server
