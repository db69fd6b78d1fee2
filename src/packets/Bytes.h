#pragma once
// Raw bytes: frames, device hashes and the inline table documents.
#include <cstdint>
#include <vector>

namespace tqv {

using Bytes = std::vector<std::uint8_t>;

}  // namespace tqv
