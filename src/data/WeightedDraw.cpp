/*
 * Seeds a new generator on each call, so draws share no state.
 */
#include "data/WeightedDraw.h"

#include <random>

namespace tqv {

std::int64_t WeightedDraw::FreshRandomBelow(std::int64_t bound) {
    std::random_device seed;
    std::mt19937_64 generator(seed());
    // The distribution includes both ends, hence bound - 1.
    return std::uniform_int_distribution<std::int64_t>(0, bound - 1)(generator);
}

}  // namespace tqv
