#pragma once
// Colour arithmetic of the painters, and the 8-bit channels SDL draws with.
#include <SDL.h>

#include <algorithm>

#include "platform/Math.h"

namespace platform {

inline Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// The colour channels times value; alpha kept.
inline Color Scaled(Color c, float value) {
    return {c.r * value, c.g * value, c.b * value, c.a};
}

// 0..1 to 0..255, rounded; out-of-range values clamp.
inline Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

inline SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

}  // namespace platform
