#pragma once
// Rows' positions by Id: (Id, row) pairs sorted once after the rows are read. Ids that fill most
// of their range are then found by offset in a table of rows, others by binary search. Ids must
// be unique.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tqv {

class IdIndex {
public:
    // Indexes rows by their Id member; throws TableFormatError naming the first repeated Id in
    // document order and the rows (from 1) it is in.
    template <typename Row>
    void Build(const Row* rows, std::size_t count) {
        entries_.clear();
        entries_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            entries_.emplace_back(rows[i].Id, static_cast<std::uint32_t>(i));
        }
        Sort();
        TabulateDense();
    }

    // The row holding id, or null.
    const std::uint32_t* Find(int id) const {
        if (rowByOffset_.empty()) {
            return FindSorted(id);
        }
        const std::int64_t offset = static_cast<std::int64_t>(id) - lowestId_;
        if (offset < 0 || offset >= static_cast<std::int64_t>(rowByOffset_.size())) {
            return nullptr;
        }
        const std::uint32_t* row = &rowByOffset_[static_cast<std::size_t>(offset)];
        return *row == kNoRow ? nullptr : row;
    }

private:
    static constexpr std::uint32_t kNoRow = UINT32_MAX;

    void Sort();
    void TabulateDense();
    const std::uint32_t* FindSorted(int id) const;

    std::vector<std::pair<int, std::uint32_t>> entries_;
    std::int64_t lowestId_ = 0;
    std::vector<std::uint32_t> rowByOffset_;
};

}  // namespace tqv
