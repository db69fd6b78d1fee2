#pragma once
#include <cstdint>
#include <string>

#include "framework/BuildTypeSettingSO.h"

namespace tqv {

// Documents on the content server and in the cache folder are XOR-ed with one key byte; the same
// operation scrambles and unscrambles. The server and the client must agree on the key.
class TableScrambler {
public:
    // The key the build-type settings carry unless a build sets its own.
    static constexpr std::uint8_t kDefaultKey = BuildTypeSettingSO::kDefaultTableScrambleKey;

    static void Apply(std::string& bytes, std::uint8_t key);
};

}  // namespace tqv
