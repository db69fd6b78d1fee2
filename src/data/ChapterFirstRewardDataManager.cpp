/*
 * Collects the first-reward rows of a chapter whose GroupId equals the one asked for.
 */
#include "data/ChapterFirstRewardDataManager.h"

namespace tqv {

std::vector<const ChapterFirstRewardData*> ChapterFirstRewardDataManager::GetAllByGroupId(int groupId) const {
    return FindAll([&](const ChapterFirstRewardData& row) { return row.GroupId == groupId; });
}

}  // namespace tqv
