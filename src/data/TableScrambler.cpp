/*
 * Changes the string in place and keeps its length; a key of 0 would leave it as it is.
 */
#include "data/TableScrambler.h"

namespace tqv {

void TableScrambler::Apply(std::string& bytes, std::uint8_t key) {
    for (char& byte : bytes) {
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ key);
    }
}

}  // namespace tqv
