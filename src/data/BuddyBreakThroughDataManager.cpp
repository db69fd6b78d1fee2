/*
 * Looks up break-through rows by step and finds the highest step by comparing all rows, so table
 * order does not matter.
 */
#include "data/BuddyBreakThroughDataManager.h"

#include <algorithm>

namespace tqv {

const BuddyBreakThroughData* BuddyBreakThroughDataManager::GetByStep(int step) const {
    return FindFirst([&](const BuddyBreakThroughData& row) { return row.Step == step; });
}

int BuddyBreakThroughDataManager::GetMaxStep() const {
    const auto rows = All();
    // On an empty table max_element would return the end iterator, which must not be dereferenced.
    if (rows.empty()) {
        return 0;
    }
    return std::max_element(rows.begin(), rows.end(),
                            [](const auto& a, const auto& b) { return a.Step < b.Step; })
        ->Step;
}

}  // namespace tqv
