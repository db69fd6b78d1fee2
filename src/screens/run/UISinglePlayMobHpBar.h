#pragma once
// One boss hp bar of the top bar.
#include "battle/links/ISinglePlayTop.h"
#include "platform/Component.h"

namespace platform {
class Slider;
}  // namespace platform

namespace tqv {

class UISinglePlayMobHpBar : public platform::Component, public ISinglePlayMobHpBar {
public:
    // Set in the template.
    platform::Slider* hpGauge = nullptr;

    void SetHpGauge(float ratio) override;
    void Show(bool show);
};

}  // namespace tqv
