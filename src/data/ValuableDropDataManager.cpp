/*
 * Joins two tables: the drop's row supplies the group id, and the module table, reached through
 * the owning data manager, supplies the rows.
 */
#include "data/ValuableDropDataManager.h"

#include "data/DataManager.h"

namespace tqv {

std::optional<std::vector<const ValuableModuleData*>> ValuableDropDataManager::GetModulesByDataId(
    int valuableDropId) const {
    const ValuableDropData* drop = GetByDataId(valuableDropId);
    if (!drop) {
        return std::nullopt;
    }
    return Owner().ValuableModule().GetAllByGroupId(drop->ValuableModuleGroupId);
}

}  // namespace tqv
