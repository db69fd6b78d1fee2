#pragma once
#include "platform/Event.h"
#include "platform/Selectable.h"

namespace platform {

class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    float Value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded for wholeNumbers), notifies when changed
    void SetValueWithoutNotify(float v);

private:
    float Constrained(float v) const;
    float value_ = 0;
};

}  // namespace platform
