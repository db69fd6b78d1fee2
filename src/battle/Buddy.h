#pragma once
// A companion of the player in a run: follows in a chain, targets the nearest mob in front and
// fires its buddy skill from its attack animation's event.
#include <map>

#include "data/BuddyData.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tqv {

class BuddySkill;
class Mob;
class PlayManager;
class SinglePlayer;

class Buddy : public platform::Component {
public:
    void Init(const BuddyData& data, int level, SinglePlayer* player, platform::GameObject* follow);
    void StartAttack();
    void SkillLevelUp();
    void ClearSkill();
    float Damage() const;
    int Id() const;

    const BuddyData* buddyData = nullptr;
    int level = 1;
    Mob* targetMob = nullptr;
    platform::Vector3 prevMoveDir{1, 0, 0};
    PlayManager* playManager = nullptr;
    std::map<int, BuddySkill*> skills;
};

}  // namespace tqv
