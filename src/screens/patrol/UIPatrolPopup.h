#pragma once
// The patrol popup: what the patrol has gathered since the last collection (gold, exp, drops), the
// time since then (or the cap alert once it is past the cap), the hourly rates, the collect button
// and the way to the immediate patrol.
#include <vector>

#include "account/links/IPatrolPopup.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencySlot;

class UIPatrolPopup : public UIBase, public IPatrolPopup {
public:
    static constexpr const char* kSlotPool = "SinglePlayCurrencySlot";

    // Set in the template.
    platform::Text* textPatrolTime = nullptr;
    platform::Text* textGoldPerHour = nullptr;
    platform::Text* textExpPerHour = nullptr;
    platform::Text* textMaxTime = nullptr;
    platform::Transform* rewardContainer = nullptr;
    platform::GameObject* btnGet = nullptr;
    platform::GameObject* btnGetDisable = nullptr;
    platform::GameObject* btnImmediate = nullptr;
    platform::GameObject* btnImmediateDisable = nullptr;

    void Refresh() override;
    void ClearRewardSlots();
    void SetTextTime();
    void OnClickImmediate();
    void OnClickGetReward();
    void OnClickClose() { Close(); }
    void LogEvent();

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    SinglePlayCurrencySlot* AddRewardSlot();

    std::vector<platform::Handle<SinglePlayCurrencySlot>> rewardSlots;
};

}  // namespace tqv
