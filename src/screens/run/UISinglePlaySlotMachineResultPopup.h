#pragma once
// The box draw's result: one card per won skill, revealed one every slotTime seconds of unscaled
// time; a skill won twice shows one level higher on its second card. Closing hands the winners back
// to the battle core, once however often it is closed. The back key does nothing here.
#include <map>
#include <vector>

#include "battle/links/ISlotMachineResultPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlaySlotMachineResultSlot;

class UISinglePlaySlotMachineResultPopup : public UIBase, public ISlotMachineResultPopup {
public:
    static constexpr int kCardCount = 5;

    // Set in the template.
    platform::Transform* root = nullptr;
    float slotTime = 0.1f;

    // ISlotMachineResultPopup
    void SetSkills(const std::vector<const SkillData*>& skills) override;

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void Close() override;
    void OnClickClose() { Close(); }
    void OnClickBackButton() override {}
    void Update() override;

    const std::vector<SinglePlaySlotMachineResultSlot*>& Cards() const {
        return singlePlaySlotMachineResultSlots;
    }

private:
    void EnsureCards();

    bool cardsMade_ = false;
    std::vector<SinglePlaySlotMachineResultSlot*> singlePlaySlotMachineResultSlots;
    std::vector<const SkillData*> skills;
    std::map<int, int> currentSlotSkill;
    float curSlotTime = 0;
    bool isSlotOpen = false;
    int slotIndex = 0;
    // Set by SetSkills, cleared when the winners are handed back.
    bool handBack_ = false;
};

}  // namespace tqv
