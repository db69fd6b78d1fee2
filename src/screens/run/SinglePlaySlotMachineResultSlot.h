#pragma once
// One card of the box draw's result: a won skill's picture, name, description of the level it
// reaches, type marker and level pips, and the skills it combines with into a break-through. A
// card whose level would pass the skill's maximum keeps what it showed before.
#include <memory>
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace tqv {

class PlayManager;
class SinglePlayer;

class SinglePlaySlotMachineResultSlot : public platform::Component {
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

    void Build(SinglePlayer* player, PlayManager* playManager);
    // addLevel: the levels this draw adds to the owned level, this card's included.
    void SetSkill(const SkillData& skillData, int addLevel);
    // "attack", "passive", "bt" or "etc"; any other type changes nothing.
    void SetSkillType(const std::string& type);
    void SetLevel(int level);
    // The pictures of the other skills of the first break-through that lists this one.
    std::vector<std::shared_ptr<platform::Sprite>> GetCombSprites(const SkillData& skillData) const;

    int Level() const { return level; }

private:
    SinglePlayer* singlePlayer = nullptr;
    PlayManager* singlePlayManager = nullptr;
    int level = 0;
    std::vector<std::shared_ptr<platform::Sprite>> combSprites_;
};

}  // namespace tqv
