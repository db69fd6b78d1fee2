/*
 * Opens a chapter by looking up its predecessor and that chapter's stored clear; a predecessor
 * with no stored row counts as not cleared.
 */
#include "ChapterAccess.h"

namespace tqv::server {

bool ChapterAccess::IsPlayable(const DataManager& tables, ClearFieldStore& fields, std::int64_t accountId,
                               const ChapterData& chapter) {
    const ChapterData* before = tables.Chapter().GetBeforeChapter(chapter.Chapter);
    if (before == nullptr) {
        return true;
    }
    const std::optional<PlayerClearFieldDataRecord> field = fields.Find(accountId, before->Id);
    return field && field->IsClear;
}

}  // namespace tqv::server
