/*
 * Writes the values pushed by the battle core into the top bar and polls the fever state itself
 * every frame. Init has to run before Update matters, since it saves the fever image's colour that
 * Update restores outside a fever. Boss hp bars come from a small pool: GetMobHpBar reuses a
 * returned bar or makes a new one, and ReturnMobHpBar hides it and puts it back.
 */
#include "screens/run/UISinglePlayTop.h"

#include <string>

#include "base/InvariantFormat.h"
#include "battle/PlayManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/run/RunControl.h"
#include "screens/run/UISinglePlayMobHpBar.h"

namespace tqv {

// Play begins here, so the bar shows from now on even when the battle core only took it.
void UISinglePlayTop::Init() {
    if (!IsOpen())
        Open();
    if (feverColor)
        feverOriginalColor = feverColor->color;
}

void UISinglePlayTop::SetTime(float curTime) {
    if (textTime)
        textTime->text = base::FormatMinutesSeconds(curTime);
}

void UISinglePlayTop::SetMoney(int money) {
    if (textMoney)
        textMoney->text = base::FormatGrouped(money);
}

void UISinglePlayTop::SetExp(long long exp, long long expMax) {
    // A zero span (the last level) reads as an empty gauge rather than a NaN one.
    if (sliderExp)
        sliderExp->SetValue(expMax != 0 ? static_cast<float>(exp) / static_cast<float>(expMax) : 0.0f);
    if (textExp)
        textExp->text = std::to_string(exp) + " / " + std::to_string(expMax);
}

void UISinglePlayTop::SetLevel(int level) {
    if (textLevel)
        textLevel->text = std::to_string(level);
}

void UISinglePlayTop::SetKillScore(int score) {
    if (textKillScore)
        textKillScore->text = std::to_string(score);
}

void UISinglePlayTop::SetFeverVisible(bool on) {
    if (sliderFever)
        sliderFever->gameObject().SetActive(on);
}

void UISinglePlayTop::SetBossWarning() {
    if (warningAni)
        warningAni->SetTrigger("boss");
}

void UISinglePlayTop::SetManyWarning() {
    if (warningAni)
        warningAni->SetTrigger("many");
}

ISinglePlayMobHpBar* UISinglePlayTop::GetMobHpBar() {
    UISinglePlayMobHpBar* bar = nullptr;
    // Takes the bar returned last and passes over null entries.
    while (!bar && !uiSinglePlayMobHpBars.empty()) {
        bar = uiSinglePlayMobHpBars.back();
        uiSinglePlayMobHpBars.pop_back();
    }
    // A new bar is made only when the pool has none, so the pool grows to the largest number shown
    // at once. The result is null if the template cannot be instantiated.
    if (!bar)
        bar = InstantiateTemplate<UISinglePlayMobHpBar>(kMobHpBarTemplate, mobHpBarContainer);
    // A reused bar was hidden on its return. Its gauge still holds the old value until the caller
    // sets a new one.
    if (bar)
        bar->Show(true);
    return bar;
}

void UISinglePlayTop::ReturnMobHpBar(ISinglePlayMobHpBar* bar) {
    // Null and other implementations of the interface give null here and are ignored.
    auto* own = dynamic_cast<UISinglePlayMobHpBar*>(bar);
    if (!own)
        return;
    own->Show(false);
    // The pool does not look for duplicates: return a bar once per GetMobHpBar, or two bosses
    // would share it.
    uiSinglePlayMobHpBars.push_back(own);
}

void UISinglePlayTop::OnClickBackButton() {
    RunControl::Current().RequestPauseResume();
}

void UISinglePlayTop::Update() {
    // The bar can be updated while no PlayManager exists; this check comes before Instance is
    // touched.
    if (!PlayManager::Exists())
        return;
    const PlayManager& run = PlayManager::Instance();
    // One slider serves two purposes: it fills with the charge before a fever and shows the time
    // left during it.
    if (!run.fevering) {
        if (sliderFever)
            sliderFever->SetValue(run.FeverChargeRate());
        if (feverColor)
            feverColor->color = feverOriginalColor;
        return;
    }
    if (sliderFever)
        sliderFever->SetValue(run.FeverTimeRemainRate());
    if (feverColor) {
        auto& random = platform::Random::Engine();
        // A new random opaque colour each frame makes the image flicker for as long as the fever
        // lasts.
        feverColor->color = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 1};
    }
}

}  // namespace tqv
