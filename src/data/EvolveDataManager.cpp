#include "data/EvolveDataManager.h"

#include <algorithm>

namespace tqv {

namespace {

// Ascending Level, then Step; ties keep document order.
void SortByLevelThenStep(std::vector<const EvolveData*>& steps) {
    std::stable_sort(steps.begin(), steps.end(), [](const EvolveData* a, const EvolveData* b) {
        return a->Level != b->Level ? a->Level < b->Level : a->Step < b->Step;
    });
}

}  // namespace

std::vector<const EvolveData*> EvolveDataManager::GetAllBySkillEffectType(
    SkillEffectType skillEffectType) const {
    return FindAll([&](const EvolveData& row) { return row.SkillEffectType == skillEffectType; });
}

const EvolveData* EvolveDataManager::GetFirst(const EvolveData& evolve) const {
    auto steps = FindAll([&](const EvolveData& row) { return row.GroupId == evolve.GroupId; });
    SortByLevelThenStep(steps);
    return steps.empty() ? nullptr : steps.front();
}

const EvolveData* EvolveDataManager::GetBefore(const EvolveData& evolve) const {
    auto steps = FindAll([&](const EvolveData& row) {
        return row.GroupId == evolve.GroupId && row.Level <= evolve.Level && row.Step < evolve.Step;
    });
    SortByLevelThenStep(steps);
    return steps.empty() ? nullptr : steps.back();
}

}  // namespace tqv
