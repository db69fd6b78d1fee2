#pragma once
// Base of the table managers keyed by Id: the rows in document order, const once loaded, plus an
// index by Id. The constructor loads the table and throws TableFormatError when it cannot.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/IByteReader.h"
#include "data/IdIndex.h"
#include "data/TableBytes.h"
#include "data/TableFormatError.h"
#include "data/TableRows.h"

namespace tqv {

class DataManager;

template <typename T>
class DataManagerBase {
public:
    using Row = T;

    DataManagerBase(const DataManager& owner, IByteReader& reader, const std::string& resourcePath,
                    std::string_view resourceFileName)
        : owner_(owner), fileName_(resourceFileName) {
        rows_ = LoadTableRows<T>(reader, resourcePath, fileName_, bytes_);
        IndexById();
    }
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;

    // The row with that Id, or null.
    const T* GetByDataId(int id) const {
        const std::uint32_t* row = indexById_.Find(id);
        return row ? &rows_[*row] : nullptr;
    }
    // Every row in document order.
    std::span<const T> All() const { return rows_; }
    // (record class name, the document bytes as read).
    TableBytes GetBytes() const { return {fileName_, bytes_}; }

protected:
    const DataManager& Owner() const { return owner_; }

    template <typename Predicate>
    const T* FindFirst(Predicate matches) const {
        for (const T& row : rows_) {
            if (matches(row)) {
                return &row;
            }
        }
        return nullptr;
    }

    template <typename Predicate>
    std::vector<const T*> FindAll(Predicate matches) const {
        std::vector<const T*> found;
        for (const T& row : rows_) {
            if (matches(row)) {
                found.push_back(&row);
            }
        }
        return found;
    }

private:
    void IndexById() {
        try {
            indexById_.Build(rows_.data(), rows_.size());
        } catch (const TableFormatError& error) {
            throw TableFormatError(fileName_ + ": " + error.what());
        }
    }

    const DataManager& owner_;
    std::string fileName_;
    std::string bytes_;
    std::vector<T> rows_;
    IdIndex indexById_;
};

}  // namespace tqv
