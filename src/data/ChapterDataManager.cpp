/*
 * Finds chapter rows by their Chapter number rather than their Id.
 */
#include "data/ChapterDataManager.h"

namespace tqv {

const ChapterData* ChapterDataManager::GetByChapter(int chapter) const {
    return FindFirst([&](const ChapterData& row) { return row.Chapter == chapter; });
}

// Chapter 5 looks for 4, so numbers are expected to be consecutive.
const ChapterData* ChapterDataManager::GetBeforeChapter(int chapter) const {
    return GetByChapter(chapter - 1);
}

}  // namespace tqv
