#pragma once
#include <string>

namespace tqv {

// Outcome of loading a data set: ok, or the reason it could not be used.
struct DataLoadResult {
    bool ok = false;
    std::string error;

    static DataLoadResult Success() { return {true, {}}; }
    static DataLoadResult Failure(std::string reason) { return {false, std::move(reason)}; }
};

}  // namespace tqv
