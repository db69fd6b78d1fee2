/*
 * Keeps the slider's value inside its range; both setters pass through Constrained.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Constrained(float v) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    // std::clamp passes NaN through, and a stored NaN never equals itself, so SetValue would
    // notify on repeated calls.
    if (std::isnan(v))
        v = low;
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float constrained = Constrained(v);
    if (constrained == value_)
        return;
    value_ = constrained;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrained(v);
}

}  // namespace platform
