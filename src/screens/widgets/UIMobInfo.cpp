/*
 * Keeps a mob's health in step with health-change events: the handler checks the argument, adds it
 * to the current health, clamps the sum and redraws the bar as a ratio. The event listener is
 * created on first use and emptied on destruction.
 */
#include "screens/widgets/UIMobInfo.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "framework/Log.h"
#include "framework/ParamGameEventListener.h"
#include "platform/GameObject.h"
#include "screens/widgets/GaugeBarNew.h"

namespace tqv {

UIMobInfo::UIMobInfo() = default;
// Defaulted here, where the listener's type is complete; the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
UIMobInfo::~UIMobInfo() = default;

ParamGameEventListener& UIMobInfo::Listener() {
    if (!paramGameEventListener)
        paramGameEventListener = std::make_unique<ParamGameEventListener>();
    return *paramGameEventListener;
}

void UIMobInfo::Start() {
    Listener().AddGameEvent(kGenerateMonster, [](const GameEventArgs&) {});
    Listener().AddGameEvent(kModifyMonsterHp,
                            [live = platform::Handle<UIMobInfo>(this)](const GameEventArgs& param) {
                                if (UIMobInfo* info = live.Get())
                                    info->ModifyMonsterHpListener(param);
                            });
}

void UIMobInfo::OnDestroy() {
    // Tests the pointer directly, since Listener() would create a listener just to empty it.
    if (paramGameEventListener)
        paramGameEventListener->RemoveAllGameEvent();
}

void UIMobInfo::ModifyMonsterHpListener(const GameEventArgs& param) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing; an int or a
    // double does not count as a float.
    const float* change = param.empty() ? nullptr : std::any_cast<float>(&param.front());
    if (!change || !std::isfinite(*change)) {
        Log::Error(std::string("UIMobInfo: ") + kModifyMonsterHp +
                   " needs a finite float health change as its first argument");
        return;
    }
    // With 100 of 100 health, -30 gives 70 and a later +50 stops at 100. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    curHp = std::clamp(curHp + *change, 0.0f, std::max(totalHp, 0.0f));
    SetHpGauge();
}

// A mob without health (totalHp 0 or less) shows an empty bar.
void UIMobInfo::SetHpGauge() {
    if (!hpGauge)
        return;
    if (totalHp <= 0) {
        Log::Error("UIMobInfo: totalHp is " + std::to_string(totalHp) + "; the health bar shows empty");
        hpGauge->SetGauge(0);
        return;
    }
    hpGauge->SetGauge(curHp / totalHp);
}

void UIMobInfo::Show(bool isShow) {
    if (rootObj)
        rootObj->SetActive(isShow);
}

}  // namespace tqv
