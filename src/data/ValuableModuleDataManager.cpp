/*
 * Selects the rows of one group by handing the base class a predicate on GroupId.
 */
#include "data/ValuableModuleDataManager.h"

namespace tqv {

std::vector<const ValuableModuleData*> ValuableModuleDataManager::GetAllByGroupId(int groupId) const {
    return FindAll([&](const ValuableModuleData& row) { return row.GroupId == groupId; });
}

}  // namespace tqv
