#pragma once
// One row drawn by weight: rows with the greater running weight sum past a uniform random number
// in [0, total) win, so with weights 3 and 1 the first row takes 0, 1, 2 and the second 3.
// Weights are summed in 64 bits; a weight of 0 or less is never drawn.
#include <cstdint>
#include <functional>
#include <vector>

namespace tqv {

// A uniform random integer in [0, bound), bound > 0.
using RandomBelow = std::function<std::int64_t(std::int64_t bound)>;

class WeightedDraw {
public:
    // Draws from a freshly seeded general-purpose generator.
    static std::int64_t FreshRandomBelow(std::int64_t bound);

    template <typename T, typename WeightOf>
    static const T* Pick(const std::vector<const T*>& rows, WeightOf weightOf,
                         const RandomBelow& randomBelow) {
        std::int64_t total = 0;
        for (const T* row : rows) {
            total += PositiveWeight(weightOf(*row));
        }
        if (total <= 0) {
            return nullptr;
        }
        const std::int64_t roll = randomBelow(total);
        std::int64_t running = 0;
        for (const T* row : rows) {
            running += PositiveWeight(weightOf(*row));
            if (running > roll) {
                return row;
            }
        }
        return nullptr;
    }

private:
    static std::int64_t PositiveWeight(std::int64_t weight) { return weight > 0 ? weight : 0; }
};

}  // namespace tqv
