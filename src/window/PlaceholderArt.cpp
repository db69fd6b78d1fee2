/*
 * Derives a look from one 32-bit hash by giving each property its own bits. Hue, saturation and
 * value come from the low 20 bits and become the fill; the outline is a darker copy of it, and the
 * remaining bits choose the shape.
 */
#include "window/PlaceholderArt.h"

#include <cmath>

#include "base/NameHash.h"

namespace platform {
namespace {

// Hue in [0, 1), saturation and value in [0, 1].
Color FromHsv(float hue, float saturation, float value) {
    const float h = hue * 6;
    // The remainder sends hue 1, which Unit can return, to sector 0, the same red as hue 0. Hue
    // 0.5 gives sector 3 with f = 0, which is cyan at full saturation.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

float Unit(std::uint32_t bits, int shift, int width) {
    // Width 4 gives mask 15, so the result runs from 0 to 1 with both ends included. The width
    // must stay below 32.
    const std::uint32_t mask = (1u << width) - 1;
    return static_cast<float>((bits >> shift) & mask) / static_cast<float>(mask);
}

}  // namespace

std::uint32_t PlaceholderArt::Hash(std::string_view name) {
    return tqv::base::NameHash(name);
}

PlaceholderLook PlaceholderArt::LookOf(std::string_view name) {
    const std::uint32_t hash = Hash(name);
    PlaceholderLook look;
    look.fill =
        FromHsv(Unit(hash, 0, 12), 0.55f + 0.35f * Unit(hash, 12, 4), 0.7f + 0.25f * Unit(hash, 16, 4));
    look.outline = {look.fill.r * 0.45f, look.fill.g * 0.45f, look.fill.b * 0.45f, 1};
    // The remainder must stay within the enumerators, so kShapeCount has to match
    // PlaceholderShape.
    look.shape = static_cast<PlaceholderShape>((hash >> 20) % kShapeCount);
    return look;
}

}  // namespace platform
