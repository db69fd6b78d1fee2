/*
 * Finds a product by kind and level; where ranges of one kind overlap, the first matching row is
 * returned.
 */
#include "data/AccountLevelProductDataManager.h"

namespace tqv {

const AccountLevelProductData* AccountLevelProductDataManager::GetByLevel(
    int level, AccountLevelProductType type) const {
    return FindFirst([&](const AccountLevelProductData& row) {
        return row.AccountLevelProductType == type && row.MinLevel <= level && level <= row.MaxLevel;
    });
}

}  // namespace tqv
