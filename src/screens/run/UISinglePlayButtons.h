#pragma once
// The in-run skill choice: one offer card per offered skill, revealed one after another on the
// unscaled clock (the run is paused while it is open), the owned-skill slots, the level and exp of
// the character, and the reroll button. A tap hands the pick back to the battle core. The back key
// does nothing here: the run waits for a pick.
#include <map>
#include <vector>

#include "battle/links/ISinglePlayButtons.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayer;
class SinglePlaySkillLevelupButton;
class UISinglePlaySkillSlot;

class UISinglePlayButtons : public UIBase, public ISinglePlayButtons {
public:
    // Set in the template.
    platform::Transform* buttonContainer = nullptr;
    platform::GameObject* goRerollButton = nullptr;
    platform::Transform* attackRoot = nullptr;
    platform::Transform* baseAttackRoot = nullptr;
    platform::Transform* passiveRoot = nullptr;
    platform::Slider* sliderExp = nullptr;
    platform::Text* textLevel = nullptr;
    float makeDelay = 0.3f;

    // ISinglePlayButtons
    void SetLevelupButtons(const std::vector<const SkillData*>& skills) override;
    void SetSkills(const std::vector<PlayerSkill*>& skills) override;
    void ClickLevelUpBtn(int idx) override;
    void HideRerollButton() override;
    void ResetButtons() override;

    void OnClickReroll();
    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClickBackButton() override {}
    void Update() override;

    // The card of a skill id; none when the table has no such row.
    SinglePlaySkillLevelupButton* CardOf(int skillId) const;
    const std::vector<UISinglePlaySkillSlot*>& AttackSlots() const { return attackSlots_; }
    const std::vector<UISinglePlaySkillSlot*>& PassiveSlots() const { return passiveSlots_; }
    UISinglePlaySkillSlot* BaseSlot() const { return baseSlot_; }

private:
    void EnsureCreated();
    void MakeCards();
    void OnCardClicked(SinglePlaySkillLevelupButton* card);
    void OnCardClosed(SinglePlaySkillLevelupButton* card);

    bool created_ = false;
    SinglePlayer* singlePlayer = nullptr;
    std::map<int, SinglePlaySkillLevelupButton*> singlePlaySkillLevelupButtons;
    UISinglePlaySkillSlot* baseSlot_ = nullptr;
    std::vector<UISinglePlaySkillSlot*> attackSlots_;
    std::vector<UISinglePlaySkillSlot*> passiveSlots_;
    bool IsMakeStart = false;
    float curMakeDelay = 0;
    int slotIdx = 0;
    std::vector<const SkillData*> curSelectSkills;
};

}  // namespace tqv
