#pragma once
// One card of the box draw's result: a won skill's picture, name, description of the level it
// reaches, type marker and level pips, and the skills it combines with into a break-through. A
// card whose level would pass the skill's maximum keeps what it showed before.
#include <memory>
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "screens/run/SkillCard.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace tqv {

class PlayManager;
class SinglePlayer;

class SinglePlaySlotMachineResultSlot : public SkillCard {
public:
    void Build(SinglePlayer* player, PlayManager* playManager);
    // addLevel: the levels this draw adds to the owned level, this card's included.
    void SetSkill(const SkillData& skillData, int addLevel);
    // The pictures of the other skills of the first break-through that lists this one.
    std::vector<std::shared_ptr<platform::Sprite>> GetCombSprites(const SkillData& skillData) const;

private:
    SinglePlayer* singlePlayer = nullptr;
    PlayManager* singlePlayManager = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> combSprites_;
};

}  // namespace tqv
