#pragma once
// The immediate patrol: five hours of the patrol chapter's rates at once, for energy or for
// watching a rewarded advertisement, with the day's remaining energy count.
#include <vector>

#include "account/links/IImmediatePatrolPopup.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencySlot;

class UIImmediatePatrolPopup : public UIBase, public IImmediatePatrolPopup {
public:
    static constexpr const char* kSlotPool = "SinglePlayCurrencySlot";
    static constexpr int kImmediateHours = 5;

    // Set in the template.
    platform::Transform* rewardContainer = nullptr;
    platform::Text* textRemainCount = nullptr;
    platform::GameObject* btnAds = nullptr;
    platform::GameObject* btnEnergy = nullptr;

    void OnClickEnergy();
    void OnClickAds();
    void CompleteAds();
    void OnClickClose() { Close(); }
    void LogEvent(int byAds);

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;

private:
    SinglePlayCurrencySlot* AddRewardSlot();

    std::vector<platform::Handle<SinglePlayCurrencySlot>> rewardSlots;
};

}  // namespace tqv
