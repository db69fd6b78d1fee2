/*
 * Drives one skill's cooldown and level, and works out its effective stats. Init binds the owner
 * and ids, loads the level row and leaves the skill ready to fire. Proc then either counts time up
 * or calls MakeSkill, which a derived skill overrides. Levelup swaps in another row through the
 * same SetLevelData path as Init. The stat getters scale the plain fields with the shared
 * StatManager, and Proc compares against such a scaled value.
 */
#include "battle/PlayerSkill.h"

#include <limits>
#include <map>

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "battle/Skill.h"
#include "battle/StatManager.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/Time.h"

namespace tqv {
namespace {

// A per-skill table without the skill's entry reads as the table's neutral value.
template <typename T>
T Entry(const std::map<int, T>& table, int skillId, T neutral) {
    const auto found = table.find(skillId);
    return found != table.end() ? found->second : neutral;
}

const SkillLevelData* FindLevelData(int skillId, int level) {
    const DataManager* data = DataManager::Instance();
    // Null means either no data manager or no such row; callers treat both as a missing level.
    return data ? data->SkillLevel().GetLevelData(skillId, level) : nullptr;
}

StatManager& Stats() {
    return StatManager::Instance();
}

}  // namespace

void PlayerSkill::Init(SinglePlayer* o, int id, int lvl) {
    owner = o;
    skillId = id;
    level = lvl;
    const DataManager* data = DataManager::Instance();
    skillData = data ? data->Skill().GetByDataId(skillId) : nullptr;
    // Init carries on without a record; the Is...Skill checks then all answer false.
    if (!skillData)
        Log::Error("PlayerSkill.Init: no SkillData", skillId);
    SetLevelData();
    ResetSkill();
    // Higher than a normal cooldown, so the first Proc calls MakeSkill without waiting.
    curCooltime = std::numeric_limits<float>::max();
}

bool PlayerSkill::SetLevelData() {
    const SkillLevelData* row = FindLevelData(skillId, level);
    // Returns before any field is written, so the stats of the previous row stay in force.
    if (!row) {
        Log::Error(kMissingLevelData, skillId, level);
        return false;
    }
    levelData = row;
    damage = row->Damage;
    count = row->Count;
    cooltime = row->Cooltime;
    size = row->Size;
    stun = row->StunTime;
    knockback = row->KnockbackDistance;
    range = row->Range;
    duration = row->Duration;
    speed = row->Speed;
    angle = row->Angle;
    return true;
}

void PlayerSkill::Proc() {
    if (owner && owner->playManager && owner->playManager->isStageClear)
        return;
    // curCooltime counts up and is not reset here: until something lowers it, MakeSkill runs again
    // on each call. The call that adds the last slice of time does not fire; the next one does.
    if (curCooltime >= Cooltime())
        MakeSkill();
    else
        curCooltime += platform::Time::DeltaTime();
}

void PlayerSkill::ClearProc() {
    // Leaves the cooldown full, so a later Proc can fire at once.
    curCooltime = Cooltime();
    StopAllRoutines();
}

void PlayerSkill::Levelup(int value) {
    // Checked before level changes: at level 5 with no row for 6, Levelup(1) leaves both level and
    // stats as they were. The running cooldown is kept on success too.
    if (!FindLevelData(skillId, level + value)) {
        Log::Print(kMissingLevelData);
        return;
    }
    level += value;
    SetLevelData();
    ResetSkill();
}

bool PlayerSkill::IsBaseSkill() const {
    return skillData && Skill::IsBaseAttackSkill(*skillData);
}
bool PlayerSkill::IsAttackSkill() const {
    return skillData && Skill::IsAttackSkill(*skillData);
}
bool PlayerSkill::IsActiveSkill() const {
    return skillData && Skill::IsActiveSkill(*skillData);
}
bool PlayerSkill::IsPassiveSkill() const {
    return skillData && Skill::IsPassiveSkill(*skillData);
}
bool PlayerSkill::IsBreakThroughSkill() const {
    return skillData && Skill::IsBreakThroughSkill(*skillData);
}

float PlayerSkill::Damage() const {
    return damage * Entry(Stats().skillDamageUpRates, skillId, 1.0f);
}
float PlayerSkill::Count() const {
    // The bonus is added, not multiplied, hence the neutral 0.
    return static_cast<float>(count + Entry(Stats().skillCountUps, skillId, 0));
}
float PlayerSkill::Cooltime() const {
    const StatManager& stats = Stats();
    // Rates multiply: base 10 with rates 0.9 and 1 and an entry of 0.8 gives 7.2.
    return cooltime * (stats.cooltimeRate * stats.InCooltimeRate) *
           Entry(stats.skillCooltimeDownRates, skillId, 1.0f);
}
float PlayerSkill::Size() const {
    const StatManager& stats = Stats();
    return size * (stats.skillSizeRate * stats.InSkillSizeRate) *
           Entry(stats.skillSizeUpRates, skillId, 1.0f);
}
float PlayerSkill::Stun() const {
    const StatManager& stats = Stats();
    return stun * (stats.ccDurationRate * stats.InCCDurationRate);
}
float PlayerSkill::Knockback() const {
    const StatManager& stats = Stats();
    // The flat bonus goes in before the rates, so they scale it too: (2 + 1) * 1.5 = 4.5.
    return (knockback + Entry(stats.skillKnockbackUps, skillId, 0.0f)) *
           (stats.knockbackRate * stats.InKnockbackRate);
}
float PlayerSkill::Range() const {
    const StatManager& stats = Stats();
    return (range + Entry(stats.skillRangeUps, skillId, 0.0f)) * (stats.rangeRate * stats.InRangeRate);
}
float PlayerSkill::Duration() const {
    return duration * Stats().durationRate;
}

}  // namespace tqv
