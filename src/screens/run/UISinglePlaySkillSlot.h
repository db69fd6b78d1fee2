#pragma once
// One owned-skill slot of the skill choice, the pause popup and the run result: the skill's
// picture, name, type marker and level pips, or the empty look.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class PlayerSkill;

class UISinglePlaySkillSlot : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* goSlotEnable = nullptr;
    platform::GameObject* goSlotDisable = nullptr;
    platform::Image* imgSkill = nullptr;
    platform::Text* textSkillName = nullptr;
    platform::GameObject* goAttackType = nullptr;
    platform::GameObject* goPassiveType = nullptr;
    platform::GameObject* goBTType = nullptr;
    platform::GameObject* goGridSkilllevel = nullptr;
    platform::GameObject* goGridBTSkillLevel = nullptr;
    std::vector<platform::GameObject*> goLevels;

    // The empty look.
    void Build();
    // None empties the slot.
    void SetSkill(const PlayerSkill* skill);
    // Pip i shown exactly when i < level.
    void SetLevel(int level);
    // "attack" or "baseAttack", "passive", "bt"; any other type changes nothing.
    void SetSkillType(const std::string& type);
};

}  // namespace tqv
