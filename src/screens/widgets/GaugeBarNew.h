#pragma once
// A gauge bar over a slider.
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Slider;
}  // namespace platform

namespace tqv {

class GaugeBarNew : public platform::Component {
public:
    // Set in the template; the slider of the same object when not set.
    platform::Slider* gauge = nullptr;

    void InitGauge();
    // Shows the bar at the ratio; below 0 (or not a number) it is empty, the slider clamps the top.
    void SetGauge(float ratio);
    void ShowGauge(bool isShow);
    // The colour of the image of the slider's "Fill" child, when it has one.
    void SetGaugeBarColor(platform::Color color);
};

}  // namespace tqv
