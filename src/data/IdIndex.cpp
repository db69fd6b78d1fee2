#include "data/IdIndex.h"

#include <algorithm>
#include <string>

#include "data/TableFormatError.h"

namespace tqv {

void IdIndex::Sort() {
    // Documents mostly list rows by ascending Id, which needs no sort.
    if (!std::is_sorted(entries_.begin(), entries_.end())) {
        std::sort(entries_.begin(), entries_.end());
    }
    // Equal Ids lie together, in row order; the repeat met first in the document is the one whose
    // second row comes first.
    const std::pair<int, std::uint32_t>* first = nullptr;
    const std::pair<int, std::uint32_t>* repeat = nullptr;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].first == entries_[i - 1].first && (!repeat || entries_[i].second < repeat->second)) {
            first = &entries_[i - 1];
            repeat = &entries_[i];
        }
    }
    if (repeat) {
        throw TableFormatError("duplicate Id " + std::to_string(repeat->first) + " in rows " +
                               std::to_string(first->second + 1) + " and " +
                               std::to_string(repeat->second + 1));
    }
}

void IdIndex::TabulateDense() {
    rowByOffset_.clear();
    if (entries_.empty()) {
        return;
    }
    lowestId_ = entries_.front().first;
    const std::int64_t span = static_cast<std::int64_t>(entries_.back().first) - lowestId_ + 1;
    // At most about half the table left empty.
    if (span > 2 * static_cast<std::int64_t>(entries_.size()) + 16) {
        return;
    }
    rowByOffset_.assign(static_cast<std::size_t>(span), kNoRow);
    for (const auto& [id, row] : entries_) {
        rowByOffset_[static_cast<std::size_t>(id - lowestId_)] = row;
    }
    entries_.clear();
    entries_.shrink_to_fit();
}

const std::uint32_t* IdIndex::FindSorted(int id) const {
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), id,
        [](const std::pair<int, std::uint32_t>& entry, int wanted) { return entry.first < wanted; });
    return found != entries_.end() && found->first == id ? &found->second : nullptr;
}

}  // namespace tqv
