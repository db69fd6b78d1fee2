#pragma once
// Util::Shuffle: the elements of a sequence in random order, drawn lazily by an incremental
// Fisher-Yates. Each walk copies the source afresh and draws new numbers from the same source of
// randomness, which needs Next(min, max) with min inclusive and max exclusive (platform::Random).
#include <ranges>
#include <utility>
#include <vector>

#include "framework/Sequence.h"

namespace tqv {

class Util {
public:
    // The source is kept as given: pass a view (std::views::all(list)) to see later changes to it.
    // The random source must outlive the sequence.
    template <std::ranges::input_range Source, typename RandomSource>
    static Sequence<std::ranges::range_value_t<Source>> Shuffle(Source source, RandomSource& random) {
        using T = std::ranges::range_value_t<Source>;
        return Sequence<T>([source = std::move(source), &random] { return ShuffleWalk<T>(source, random); });
    }

private:
    template <typename T, typename Source, typename RandomSource>
    static Generator<T> ShuffleWalk(Source source, RandomSource& random) {
        std::vector<T> temp;
        for (auto&& element : source)
            temp.push_back(element);
        const int count = static_cast<int>(temp.size());
        for (int i = 0; i < count; ++i) {
            const int j = random.Next(i, count);
            co_yield temp[j];
            temp[j] = temp[i];
        }
    }
};

}  // namespace tqv
