#pragma once
// How a JSON object keeps its members, as nlohmann's tree does: by key in byte order, and of equal
// keys only the last given.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tqv {

// The items sorted by their keys, of equal keys only the one that came last.
template <class Item, class KeyOf>
std::vector<Item> SortedLastOfEqualKeys(std::vector<Item> items, KeyOf keyOf) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return keyOf(a) < keyOf(b); });
    std::vector<Item> kept;
    kept.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + 1 == items.size() || keyOf(items[i]) != keyOf(items[i + 1])) {
            kept.push_back(items[i]);
        }
    }
    return kept;
}

}  // namespace tqv
