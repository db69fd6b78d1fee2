#pragma once
#include <string>

namespace tqv {

// One table document as a pair: record class name and the document bytes.
struct TableBytes {
    std::string name;
    std::string bytes;

    bool operator==(const TableBytes&) const = default;
};

}  // namespace tqv
