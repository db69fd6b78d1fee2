#pragma once
// A stable 32-bit hash of a name (FNV-1a), for looks and sounds derived from names.
#include <cstdint>
#include <string_view>

namespace tqv::base {

constexpr std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace tqv::base
