#pragma once
// Art made by the program: a name (sprite, skeleton attachment, effect or template key) stands for
// a shape and a colour taken from a hash of the name, so every name looks the same in every run and
// different names look different. No lookup table: the look is computed from the name's bytes
// without allocating.
#include <cstdint>
#include <string_view>

#include "platform/Math.h"

namespace platform {

enum class PlaceholderShape { Circle, Square, Diamond, Triangle, Hexagon, Star };

struct PlaceholderLook {
    Color fill;
    Color outline;
    PlaceholderShape shape = PlaceholderShape::Circle;
};

class PlaceholderArt {
public:
    static constexpr int kShapeCount = 6;
    // FNV-1a over the name's bytes.
    static std::uint32_t Hash(std::string_view name);
    static PlaceholderLook LookOf(std::string_view name);
};

}  // namespace platform
