/*
 * Collects the chapter drop rows whose GroupId equals the one asked for.
 */
#include "data/ChapterDropDataManager.h"

namespace tqv {

std::vector<const ChapterDropData*> ChapterDropDataManager::GetAllByGroupId(int groupId) const {
    return FindAll([&](const ChapterDropData& row) { return row.GroupId == groupId; });
}

}  // namespace tqv
