/*
 * Draws map pool rows in two steps: filter by the caller's conditions, then pick by weight among
 * the rows left.
 */
#include "data/MapPoolDataManager.h"

namespace tqv {

namespace {
// Shared by both draws so that they weigh rows alike; the int is widened to 64 bits.
std::int64_t ProbOf(const MapPoolData& row) {
    return row.Prob;
}
}  // namespace

const MapPoolData* MapPoolDataManager::GetData(int chapter, int stage, std::string_view coordinateSize,
                                               const RandomBelow& randomBelow) const {
    const auto rows = FindAll([&](const MapPoolData& row) {
        // Both ends of the stage range count: MinStage 3 and MaxStage 5 accept stages 3, 4 and 5.
        // Rows with overlapping ranges compete in the same draw.
        return row.Chapter == chapter && row.MinStage <= stage && stage <= row.MaxStage &&
               row.CoordinateSize == coordinateSize;
    });
    return WeightedDraw::Pick(rows, ProbOf, randomBelow);
}

const MapPoolData* MapPoolDataManager::GetMapKeyInPool(std::string_view coordinateSize,
                                                       const RandomBelow& randomBelow) const {
    // Chapter and stage are ignored here, so rows of different chapters can be drawn together.
    const auto rows = FindAll([&](const MapPoolData& row) { return row.CoordinateSize == coordinateSize; });
    return WeightedDraw::Pick(rows, ProbOf, randomBelow);
}

}  // namespace tqv
