/*
 * Gathers the account's level, chapter progress and evolve steps, tests each ContentUnlock row
 * against them, and passes the names of the reached contents to PlayerFlagStore. The full reached
 * list is rebuilt on each call, and the flag store picks out those not yet held. Flags are only
 * added here, so a condition that no longer holds does not close a content.
 */
#include "ContentUnlocks.h"

#include <algorithm>

#include "ClearFieldStore.h"
#include "PlayerFlagStore.h"
#include "RecordStore.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::server {
namespace {

// The account's chapter progress: the highest chapter cleared, and each chapter played with its best time.
struct ChapterProgress {
    int highestCleared = 0;
    std::vector<std::pair<int, float>> played;

    // Played to at least the seconds in the chapter, or got past it.
    bool Played(int chapter, int seconds) const {
        // A chapter number of 0 or less asks for no play at all, so it passes even for an account
        // without runs.
        if (chapter <= 0) {
            return true;
        }
        // For chapter 3 and 300 seconds, a best time of 5 minutes in chapter 3 passes and 4
        // minutes (240) does not. Any run in chapter 4, however short, passes too, as does a clear
        // of chapter 3 or later.
        return std::ranges::any_of(played,
                                   [&](const auto& field) {
                                       return field.first > chapter ||
                                              (field.first == chapter && field.second * 60 >= seconds);
                                   }) ||
               highestCleared >= chapter;
    }
};

ChapterProgress ProgressOf(RequestContext& context, std::int64_t accountId) {
    ChapterProgress progress;
    for (const PlayerClearFieldDataRecord& field : ClearFieldStore(context.Db()).All(accountId)) {
        const ChapterData* row = context.Tables().Chapter().GetByDataId(field.DataId);
        // A stored run whose chapter row is no longer in the tables has no chapter number to
        // compare, so it is left out.
        if (row == nullptr) {
            continue;
        }
        progress.played.emplace_back(row->Chapter, field.BestMinutes);
        if (field.IsClear) {
            progress.highestCleared = std::max(progress.highestCleared, row->Chapter);
        }
    }
    return progress;
}

}  // namespace

std::vector<PlayerFlagDataRecord> ContentUnlocks::Grant(RequestContext& context,
                                                        const AccountRecord& account) {
    const DataManager& tables = context.Tables();
    const ChapterProgress chapters = ProgressOf(context, account.id);
    std::vector<int> evolveIds;
    for (const PlayerEvoloveDataRecord& evolve :
         RecordStore<PlayerEvoloveDataRecord>(context.Db()).All(account.id)) {
        evolveIds.push_back(evolve.DataId);
    }

    std::vector<std::string> reachedContents;
    for (const ContentUnlockData& row : tables.ContentUnlock().All()) {
        // One true condition is enough. highestCleared starts at 0, so a row with ClearChapter 0
        // is open to an account that has cleared nothing. The PlayChapter marker is tested before
        // Played is asked, and an EvolveDataId of 0 turns that condition off.
        const bool reached =
            row.AccountLevel <= account.level || row.ClearChapter <= chapters.highestCleared ||
            (row.PlayChapter != kContentUnlockNeverReached &&
             chapters.Played(row.PlayChapter, row.PlayChapterSeconds)) ||
            (row.EvolveDataId != 0 && std::ranges::find(evolveIds, row.EvolveDataId) != evolveIds.end());
        if (!reached || row.ContentType == ContentType::None) {
            continue;
        }
        // The content is passed on by its enum name, not its number.
        reachedContents.emplace_back(EnumName(row.ContentType));
    }
    return PlayerFlagStore(context.Db()).GrantAll(context, PlayerFlagType::ContentUnlock, reachedContents);
}

}  // namespace tqv::server
