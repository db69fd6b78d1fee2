/*
 * Keeps the player's skill list and finds targets among the run's gold boxes and mobs. A selected
 * skill raises the owned one or is created from the object pool at level 1, while the meat and
 * gold picks act at once and never enter the list. The order of playerSkills is kept with care: a
 * break-through takes over the place of an active skill it replaces. Both target searches walk the
 * run through one visitor, so they agree on what counts as a living target.
 */
#include <algorithm>
#include <cmath>

#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "battle/UnitSkillRules.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {
namespace {

// Unsigned angle in degrees; 0 when either vector is zero.
float AngleBetween(platform::Vector3 a, platform::Vector3 b) {
    const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A target at the player's own flat position therefore counts as straight ahead instead of
    // dividing by zero.
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp. The
    // factor below turns radians into degrees: a cosine of 0 gives 1.5708 * 57.29578, about 90.
    const float cosine = std::clamp(platform::Vector3::Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

PlayerSkill* SinglePlayer::GetPlayerSkill(int id) const {
    for (PlayerSkill* skill : playerSkills)
        if (skill && skill->skillId == id)
            return skill;
    return nullptr;
}

// Zero means not owned, as a created skill starts at level 1.
int SinglePlayer::GetSkillLevel(int id) const {
    const PlayerSkill* skill = GetPlayerSkill(id);
    return skill ? skill->level : 0;
}

std::vector<const SkillData*> SinglePlayer::HasPlayerSkillDatas() const {
    std::vector<const SkillData*> rows;
    for (const PlayerSkill* skill : playerSkills)
        if (const SkillData* row = skill ? unit_rules::RowOf(*skill) : nullptr)
            rows.push_back(row);
    return rows;
}

// Asking for an owned skill returns it unchanged, so an id is not added twice and its level does
// not move. A missing row or template is logged and gives null, with the list untouched.
PlayerSkill* SinglePlayer::CreatePlayerSkill(int skillId) {
    if (PlayerSkill* owned = GetPlayerSkill(skillId))
        return owned;
    const SkillData* row = unit_rules::SkillRow(skillId);
    if (!row) {
        Log::Error("no skill row", skillId);
        return nullptr;
    }
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", row->TemplateKey);
    PlayerSkill* skill = object ? object->GetComponent<PlayerSkill>() : nullptr;
    if (!skill) {
        Log::Error("no skill template", row->TemplateKey, skillId);
        // An object without the skill component goes back to the pool, as nothing else would hold
        // it after this return.
        if (object)
            ObjectPoolManager::Instance().Return(row->TemplateKey, object);
        return nullptr;
    }
    skill->Init(this, skillId, 1);
    // The table row stands in when Init has left the skill without its data.
    if (!skill->skillData)
        skill->skillData = row;

    if (!unit_rules::IsBreakThrough(*row)) {
        playerSkills.push_back(skill);
    } else {
        if (row->SkillType == "baseAttack")
            basePlayerSkill = skill;
        bool placed = false;
        // The new skill goes where its first active pre-skill stood; further active ones are only
        // removed, and passive ones stay. With the list A, B, C and pre-skills B, C, erasing B and
        // inserting X at index 1 gives A, X, C, and then C goes, leaving A, X. If that first
        // pre-skill is not owned, X goes to the end.
        for (const SkillData* pre : unit_rules::PreSkillRows(*row)) {
            if (!unit_rules::IsActiveType(pre->SkillType))
                continue;
            const auto found = std::ranges::find_if(
                playerSkills, [pre](const PlayerSkill* s) { return s && s->skillId == pre->Id; });
            const bool owned = found != playerSkills.end();
            // Taken as an index before the erase, which makes the iterator invalid.
            const auto position = found - playerSkills.begin();
            // ClearProc must come before the erase, because ClearSkill walks only the list and
            // could no longer reach this skill.
            if (owned) {
                (*found)->ClearProc();
                playerSkills.erase(found);
            }
            if (placed)
                continue;
            placed = true;
            if (owned && !playerSkills.empty() && position <= static_cast<long>(playerSkills.size()))
                playerSkills.insert(playerSkills.begin() + position, skill);
            else
                playerSkills.push_back(skill);
        }
        // A break-through without an active pre-skill still needs a place to be stepped.
        if (!placed)
            playerSkills.push_back(skill);
    }
    // Reached only for a newly created skill, after it has its place in the list.
    if (playManager)
        playManager->AddSkill(skillId);
    return skill;
}

void SinglePlayer::OnSelectedSkills(const SkillData& skill) {
    if (skill.SkillType != "etc") {
        if (PlayerSkill* owned = GetPlayerSkill(skill.Id))
            owned->Levelup(1);
        else
            CreatePlayerSkill(skill.Id);
        return;
    }
    if (skill.Id == MEAT_SKILL_ID) {
        const SkillLevelData* row = unit_rules::SkillLevelRowById(MEAT_SKILL_LEVEL_DATA_ID);
        const StatManager& stats = StatManager::Instance();
        const float value = row ? row->Damage : 0;
        // The row's value is a percentage and meatUpRate a fraction of health. With health 1000,
        // value 30, rate 0.1 and a flat bonus of 5 the heal is 1000 * (0.3 + 0.1) + 5 = 405;
        // without the row only the bonuses remain, 105.
        AddCurHP(stats.Health() * (value / 100 + stats.meatUpRate) + stats.meatUpAbs);
    } else if (skill.Id == GOLD_SKILL_ID) {
        const SkillLevelData* row = unit_rules::SkillLevelRowById(GOLD_SKILL_LEVEL_DATA_ID);
        AddMoney(row ? static_cast<int>(row->Damage) : 0);
    }
}

// Passives are left alone, and the cleared skills stay in the list with their levels, also when
// called through RemoveAllSkill.
void SinglePlayer::ClearSkill() {
    for (PlayerSkill* skill : playerSkills)
        if (skill && unit_rules::TypeOf(*skill) != "passive")
            skill->ClearProc();
}

void SinglePlayer::RemoveAllSkill() {
    ClearSkill();
}

namespace {

// The living mobs and gold boxes in the run, gold boxes first.
template <typename F>
void VisitTargets(const PlayManager* playManager, F&& visit) {
    if (!playManager)
        return;
    for (SinglePlayGoldBox* box : playManager->goldBoxs)
        if (box && box->IsAlive() && box->gameObject().ActiveInHierarchy())
            visit(box->transform());
    for (Mob* mob : playManager->singlePlayMobs)
        if (mob && mob->IsAlive() && !mob->isDie && mob->gameObject().ActiveInHierarchy())
            visit(mob->transform());
}

}  // namespace

std::vector<platform::Transform*> SinglePlayer::TargetCandidates(float minRange, float range,
                                                                 bool isAscending) const {
    struct Candidate {
        platform::Transform* transform;
        float distance;
    };
    std::vector<Candidate> candidates;
    const platform::Vector3 here = Position();
    VisitTargets(playManager, [&](platform::Transform& t) {
        const float distance = platform::Vector3::Distance(here, t.Position());
        // Both ends of the range are inclusive.
        if (distance > range || distance < minRange)
            return;
        if (std::ranges::any_of(candidates, [&t](const Candidate& c) { return c.transform == &t; }))
            return;
        candidates.push_back({&t, distance});
    });
    // A stable sort keeps the visiting order on equal distances, so a gold box stays ahead of a
    // mob.
    std::ranges::stable_sort(candidates, [isAscending](const Candidate& a, const Candidate& b) {
        return isAscending ? a.distance < b.distance : a.distance > b.distance;
    });
    std::vector<platform::Transform*> ordered;
    for (const Candidate& c : candidates)
        ordered.push_back(c.transform);
    return ordered;
}

platform::Transform* SinglePlayer::GetTarget(float angle, float range, bool isAscending) {
    // No distance is below -1, so this lower bound excludes nothing, not even a target at distance
    // 0.
    return GetTarget(angle, -1, range, isAscending);
}

// The first of the candidates in TargetCandidates' order that lies within the angle, found in one
// pass: the nearest (or farthest), the earlier one on a tie.
platform::Transform* SinglePlayer::GetTarget(float angle, float minRange, float range, bool isAscending) {
    const platform::Vector3 here = Position();
    platform::Transform* best = nullptr;
    float bestDistance = 0;
    VisitTargets(playManager, [&](platform::Transform& t) {
        const platform::Vector3 there = t.Position();
        const float distance = platform::Vector3::Distance(here, there);
        if (distance > range || distance < minRange)
            return;
        // The best distance changes only when a target also passes the angle test, so a nearer one
        // outside the angle cannot hide a farther one inside it.
        if (best && (isAscending ? distance >= bestDistance : distance <= bestDistance))
            return;
        platform::Vector3 direction = there - here;
        // Height is dropped for the angle only; the distance above still includes it.
        direction.y = 0;
        // The angle is measured to either side, so 45 covers a cone of 90 degrees. The comparison
        // is strict, so an angle of 0 finds nothing.
        if (AngleBetween(direction, prevMoveDir) < angle) {
            best = &t;
            bestDistance = distance;
        }
    });
    return best;
}

}  // namespace tqv
