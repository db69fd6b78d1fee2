#pragma once
// The face of a skill card: picture, name, description of a level, type marker and level pips, and
// the row of skills it combines with into a break-through. The skill choice's offer cards and the
// box draw's result cards show a skill through it.
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayer;

class SkillCard : public platform::Component {
public:
    // Set in the template.
    platform::Text* textName = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Image* imgSkill = nullptr;
    platform::GameObject* goAttackType = nullptr;
    platform::GameObject* goPassiveType = nullptr;
    platform::GameObject* goBTType = nullptr;
    platform::GameObject* goETCType = nullptr;
    platform::GameObject* goGridSkilllevel = nullptr;
    platform::GameObject* goGridBTSkillLevel = nullptr;
    platform::GameObject* goBTLevel = nullptr;
    // Two per level: 2k the owned level k+1, 2k+1 level k+1 as the new one.
    std::vector<platform::GameObject*> goLevels;
    platform::GameObject* goBTComb = nullptr;
    std::vector<platform::Image*> imgBTComb;

    // "attack", "passive", "bt" or "etc"; any other type changes nothing.
    void SetSkillType(const std::string& type);
    // The pips of the owned levels below level and of level as the new one; records it as current.
    void SetLevel(int level);

    int Level() const { return level; }
    int CurrentLevel() const { return currentLevel; }

protected:
    // Name, description, type marker and pips of the skill at the player's owned level plus
    // addLevel (an "etc" skill at level 1 without pips). False, with nothing changed, where that
    // level passes the skill's maximum.
    bool ShowSkill(SinglePlayer* player, const SkillData& skillData, int addLevel);

    int level = 0;
    int currentLevel = 0;
};

}  // namespace tqv
