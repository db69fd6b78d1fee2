/*
 * Passes an hp ratio straight to the slider, if one is set, and switches the whole bar object on
 * or off.
 */
#include "screens/run/UISinglePlayMobHpBar.h"

#include "platform/GameObject.h"
#include "platform/Slider.h"

namespace tqv {

void UISinglePlayMobHpBar::SetHpGauge(float ratio) {
    if (hpGauge)
        hpGauge->SetValue(ratio);
}

void UISinglePlayMobHpBar::Show(bool show) {
    gameObject().SetActive(show);
}

}  // namespace tqv
