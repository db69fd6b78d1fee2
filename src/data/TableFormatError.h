#pragma once
#include <stdexcept>
#include <string>

namespace tqv {

// Raised inside the table reader and caught where a data set is built; never leaves the library.
class TableFormatError : public std::runtime_error {
public:
    explicit TableFormatError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace tqv
