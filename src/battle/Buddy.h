#pragma once
// A companion of the player in a run: follows in a chain (the first buddy follows the player, each
// further one the buddy before it), targets the nearest living mob in front within its skill's
// range and angle, and fires its buddy skill from its attack animation's event.
#include <map>

#include "data/BuddyData.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace tqv {

class BuddySkill;
class Mob;
class PlayManager;
class SinglePlayer;

class Buddy : public platform::Component {
public:
    static constexpr float kPlayerKeepDistance = 0.9f;
    static constexpr float kBuddyKeepDistance = 0.7f;
    static constexpr float kFollowRate = 3;
    static constexpr const char* kAttackTrigger = "isAtk";
    static constexpr const char* kMoveBool = "isMove";

    // Keeps the row, the run, the player, the followed object and the level, makes the skill of the
    // row's first skill id and the body of the row's Template.
    void Init(const BuddyData& data, int level, SinglePlayer* player, platform::GameObject* follow);
    // Active on every skill; called by the attack animation's event.
    void StartAttack();
    // Every skill one level up (no upper limit), then its ResetSkill.
    void SkillLevelUp();
    void ClearSkill();
    float Damage() const;
    int Id() const;

    // Unit vector to the followed object while farther than the keep distance; zero otherwise.
    virtual platform::Vector3 GetMoveDir();
    Mob* GetTarget() const { return targetMob; }
    // The row's AttackSpeed; 0 without skills.
    float GetAtkSpeed() const;
    platform::Vector3 PrevMoveDir() const { return prevMoveDir; }
    platform::GameObject* GoSkeleton() const;
    PlayManager* GetPlayManager() const { return playManager; }
    void Show(bool show);
    // The player's damage number near the player; nothing in the run calls it.
    void MakeDamageText(float damage);
    // Emote toggle: ends a running "etc_1" to "etc_5" state, else plays "etc_{id}" with a random
    // emoticon ("emoticon_001" to "emoticon_015" of the "Template" group) under "EmoticonHolder".
    void PlayCinemaAction(int id);

    const BuddyData* buddyData = nullptr;
    int level = 1;
    SinglePlayer* player = nullptr;
    Mob* targetMob = nullptr;
    platform::Vector3 prevMoveDir{-1, 0, 0};
    PlayManager* playManager = nullptr;
    // The buddy's skills by buddy skill id; empty when the row lists none.
    std::map<int, BuddySkill*> skills;
    bool canAtk = true;
    float curAtkDelay = 0;
    bool isCinema = false;

protected:
    void Update() override;

private:
    void MakeSkill();
    void MakeSkeleton(const std::string& templateName);
    void TryAttack();
    Mob* FindTarget(float range, float angle) const;
    template <typename Action>
    void ForEachSkill(Action action);
    void Face(const platform::Vector3& dir);
    bool ShouldStand() const;

    platform::Handle<platform::GameObject> moveTarget_;
    platform::Handle<platform::GameObject> goSkeleton_;
    platform::Handle<platform::Animator> animator_;
    platform::Handle<platform::GameObject> emoticon_;
    // The skills as handles: a skill destroyed with the run's pools is skipped, never reached.
    std::map<int, platform::Handle<BuddySkill>> skillHandles_;
    // targetMob as a handle: a target destroyed since the last frame reads none.
    platform::Handle<Mob> target_;
    int firstSkillId_ = 0;
};

}  // namespace tqv
