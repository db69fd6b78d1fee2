#pragma once
// The run's pause screen: the owned skills, resume, leave, settings, and the switch between the
// battle camera's two projections, whose label names the projection a tap switches to. The battle
// core fills and opens it when the run pauses and closes it on resume.
#include <vector>

#include "battle/links/ISinglePlayPausePopup.h"
#include "framework/UIBase.h"
#include "screens/run/SkillSlotRow.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UISinglePlayPausePopup : public UIBase, public ISinglePlayPausePopup {
public:
    // Set in the template.
    platform::Transform* attackRoot = nullptr;
    platform::Transform* baseAttackRoot = nullptr;
    platform::Transform* passiveRoot = nullptr;
    platform::Text* _projectionType = nullptr;
    platform::GameObject* _projectionTypeButton = nullptr;

    // ISinglePlayPausePopup
    void SetSkills(const std::vector<PlayerSkill*>& skills) override;

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClickResume();
    void OnClickExit();
    void OnClickSetting();
    void OnClickProjetionType();

    const SkillSlotRow& Slots() const { return slots_; }

private:
    void EnsureSlots();
    void UpdateProjectionType();

    SkillSlotRow slots_;
    bool slotsMade_ = false;
};

}  // namespace tqv
