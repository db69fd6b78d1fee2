/*
 * Drives a slider as a gauge, looking the slider up on first use, so a caller may set a value or
 * colour without an earlier setup call.
 */
#include "screens/widgets/GaugeBarNew.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Slider.h"

namespace tqv {
namespace {

// Depth-first search by exact name: a child's whole subtree is searched before its next sibling,
// and the first match wins.
platform::Transform* FindDescendant(platform::Transform& parent, const std::string& name) {
    for (platform::Transform* child : parent.Children()) {
        if (child->gameObject().Name() == name)
            return child;
        if (platform::Transform* found = FindDescendant(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

void GaugeBarNew::InitGauge() {
    if (!gauge)
        gauge = gameObject().GetComponent<platform::Slider>();
}

void GaugeBarNew::SetGauge(float ratio) {
    InitGauge();
    // NaN needs its own test, as the comparison with 0 is false for it and would let it through.
    if (gauge)
        gauge->SetValue(std::isnan(ratio) || ratio < 0 ? 0.0f : ratio);
    ShowGauge(true);
}

void GaugeBarNew::ShowGauge(bool isShow) {
    gameObject().SetActive(isShow);
}

void GaugeBarNew::SetGaugeBarColor(platform::Color color) {
    InitGauge();
    if (!gauge)
        return;
    platform::Transform* fill = FindDescendant(gauge->transform(), "Fill");
    if (platform::Image* image = fill ? fill->gameObject().GetComponent<platform::Image>() : nullptr)
        image->color = color;
}

}  // namespace tqv
