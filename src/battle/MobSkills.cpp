/*
 * Decides when a mob attacks. A patterned mob cycles through its rows, waiting each row's Delay
 * before activating that row's skill. A mob without a pattern strikes its attack target, or fires
 * its missile, at the pace of GetAtkSpeed. Both ways take skills from one cache filled by
 * SkillFor, and Update calls Proc on everything in it. Body contact damage runs on its own timer.
 */
#include <algorithm>

#include "battle/Mob.h"
#include "battle/SinglePlayMobSkill.h"
#include "battle/SinglePlayer.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace tqv {

void Mob::BuildSkillCycle() {
    singlePlayMobSkillPatternDatas.clear();
    singlePlayMobSkills.clear();
    curSinglePlayMobSkill = nullptr;
    curSkillIdx = 0;
    skillCooltime = 0;
    curSkillCooltime = 0;
    const DataManager* data = DataManager::Instance();
    if (mobData->PatternId <= 0 || !data)
        return;
    singlePlayMobSkillPatternDatas = data->MobSkillPattern().GetAllByPatternId(mobData->PatternId);
    // The cycle follows ascending Id, whatever order the rows arrive in.
    std::ranges::stable_sort(
        singlePlayMobSkillPatternDatas,
        [](const MobSkillPatternData* a, const MobSkillPatternData* b) { return a->Id < b->Id; });
    SelectSkill();
    // The first skill comes after skillStartCoolTime instead of its own Delay: with a Delay of 5
    // and a start time of 3, the timer begins at 2 and has 3 s to go. A shorter Delay makes it
    // start below zero.
    curSkillCooltime = skillCooltime - skillStartCoolTime;
}

// Rows with the same key share one skill object. A failed lookup isn't cached, so it is tried and
// logged again next time.
SinglePlayMobSkill* Mob::SkillFor(const std::string& key) {
    if (const auto found = singlePlayMobSkills.find(key); found != singlePlayMobSkills.end())
        return found->second;
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
    SinglePlayMobSkill* skill = object ? object->GetComponent<SinglePlayMobSkill>() : nullptr;
    if (!skill) {
        Log::Error("no mob skill template", key);
        if (object)
            ObjectPoolManager::Instance().Return(key, object);
        return nullptr;
    }
    skill->Init(this);
    singlePlayMobSkills[key] = skill;
    return skill;
}

void Mob::SelectSkill() {
    if (singlePlayMobSkillPatternDatas.empty())
        return;
    const MobSkillPatternData* row = singlePlayMobSkillPatternDatas[curSkillIdx];
    // May be null when the template is missing; the row's Delay still passes and the cycle moves
    // on.
    curSinglePlayMobSkill = SkillFor(row->TemplateKey);
    skillCooltime = row->Delay;
}

void Mob::NextSkill() {
    if (singlePlayMobSkillPatternDatas.empty())
        return;
    // Wraps to the first row: three rows run 0, 1, 2, 0.
    curSkillIdx = (curSkillIdx + 1) % static_cast<int>(singlePlayMobSkillPatternDatas.size());
    SelectSkill();
}

void Mob::StepSkillCycle(float dt) {
    if (singlePlayMobSkillPatternDatas.empty())
        return;
    if (curSkillCooltime >= skillCooltime) {
        curSkillCooltime = 0;
        if (curSinglePlayMobSkill)
            curSinglePlayMobSkill->Active();
        NextSkill();
    } else {
        curSkillCooltime += dt;
    }
}

void Mob::Attack(float dt) {
    if (!canAtk) {
        curAtkDelay += dt;
        // The frame that ends the delay only re-arms the attack, so the strike comes on a later
        // call.
        if (curAtkDelay >= GetAtkSpeed()) {
            canAtk = true;
            curAtkDelay = 0;
        }
        return;
    }
    // Leaves canAtk set, so the mob strikes as soon as it has a living target.
    if (!atkTarget || atkTarget->isDie)
        return;
    if (mobData->Missile.empty()) {
        atkTarget->AttackBy(GetDamage(), transform().Position(), 0.02f, 0.02f);
    } else if (const auto found = singlePlayMobSkills.find(mobData->Missile);
               found != singlePlayMobSkills.end()) {
        found->second->Active();
    } else {
        // The first missile attack only prepares the missile.
        SkillFor(mobData->Missile);
    }
    // The delay and the animation also follow the call that only prepares the missile.
    canAtk = false;
    if (animator)
        animator->SetTrigger("isAtk");
}

void Mob::StepBodyAttack(float dt) {
    if (!canBodyAtk)
        return;
    // Without a target the timer keeps growing past bodyAtkTime instead of resetting.
    if (curBodyAtkTime >= bodyAtkTime && bodyAtkTarget) {
        curBodyAtkTime = 0;
        bodyAtkTarget->AttackBy(GetDamage() * bodyAtkRate, transform().Position(), 0.02f, 0.02f);
    } else {
        curBodyAtkTime += dt;
    }
}

}  // namespace tqv
