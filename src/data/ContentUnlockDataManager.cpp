/*
 * Finds content unlock rows, each query testing one condition alone. Since any condition can open
 * a content, a caller must combine the results.
 */
#include "data/ContentUnlockDataManager.h"

namespace tqv {

const ContentUnlockData* ContentUnlockDataManager::GetByContentType(ContentType contentType) const {
    return FindFirst([&](const ContentUnlockData& row) { return row.ContentType == contentType; });
}

std::vector<const ContentUnlockData*> ContentUnlockDataManager::GetAllByAccountLevel(int level) const {
    // A threshold, not equality: level 10 takes rows asking for 10 or less, while a row holding
    // 999 stays out.
    return FindAll([&](const ContentUnlockData& row) { return row.AccountLevel <= level; });
}

std::vector<const ContentUnlockData*> ContentUnlockDataManager::GetAllByChapter(int chapter) const {
    return FindAll([&](const ContentUnlockData& row) { return row.ClearChapter <= chapter; });
}

std::vector<const ContentUnlockData*> ContentUnlockDataManager::GetAllByPlayChapter(int chapter) const {
    return FindAll([&](const ContentUnlockData& row) { return row.PlayChapter <= chapter; });
}

}  // namespace tqv
