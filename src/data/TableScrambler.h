#pragma once
#include <cstdint>
#include <string>

namespace tqv {

// Documents on the content server and in the cache folder are XOR-ed with one key byte; the same
// operation scrambles and unscrambles. The server and the client must agree on the key.
class TableScrambler {
public:
    // The key of the local server and of builds that set none; the client is handed its key by
    // the build-type settings.
    static constexpr std::uint8_t kDefaultKey = 0x5A;

    static void Apply(std::string& bytes, std::uint8_t key);
};

}  // namespace tqv
