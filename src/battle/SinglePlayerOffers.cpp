// The level-up offers and the box draw. Every draw comes from the engine's random source in a fixed
// order, so the same seed gives the same offers.
#include <algorithm>
#include <climits>
#include <utility>

#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "battle/UnitSkillRules.h"
#include "platform/Random.h"

namespace tqv {
namespace {

platform::Random& Draws() {
    return platform::Random::Engine();
}

// Up to n entries moved from the pool to the result, each at a random index of what is left.
void PickUpTo(std::vector<const SkillData*> pool, int n, std::vector<const SkillData*>& result) {
    // The pool is a by-value copy, so the caller's list stays whole, and erasing each pick keeps
    // an entry from being drawn twice. An n of zero or less takes nothing, and an n above the pool
    // size returns the whole pool in random order. Each pick costs one engine draw.
    for (int i = 0; i < n && !pool.empty(); ++i) {
        const int index = Draws().Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[index]);
        pool.erase(pool.begin() + index);
    }
}

using LevelPairs = std::vector<std::pair<const SkillData*, int>>;

// Picks evenly among the rows of one kind whose level in the given pairs is still below the
// maximum. With no such row it returns null and uses no draw.
const SkillData* RandomBelowMax(const LevelPairs& levels, bool active) {
    std::vector<const SkillData*> eligible;
    for (const auto& [row, lvl] : levels) {
        const bool isActive = unit_rules::IsActiveType(row->SkillType);
        const bool isPassive = row->SkillType == "passive";
        if ((active ? isActive : isPassive) && lvl < row->MaxLevel)
            eligible.push_back(row);
    }
    if (eligible.empty())
        return nullptr;
    return eligible[Draws().Range(0, static_cast<int>(eligible.size()))];
}

}  // namespace

std::vector<const SkillData*> SinglePlayer::GetSinglePlaySelectSkills() {
    return GetSelectableSkills(3);
}

// Fills the offers by priority: ready break-throughs, then attack skills, then passives, and the
// etc rows only when all of those gave nothing. Each early return also skips the final shuffle and
// its draw, so a full list keeps this priority order.
std::vector<const SkillData*> SinglePlayer::GetSelectableSkills(int count) {
    std::vector<const SkillData*> result = GetableBreakThroughSkills(count);
    if (static_cast<int>(result.size()) >= count)
        return result;

    int attackOffers = count;
    // From level 5 on, one attack offer is sure and the others are left to chance, which makes
    // room for passives. With three free places there are two trials, giving one to three attack
    // offers; with one free place there is no trial.
    if (level >= 5) {
        const int free = count - static_cast<int>(result.size());
        attackOffers = 1;
        if (free >= 2) {
            // The chance stays at 0.4 until activeSkillCount passes 30, then falls by one
            // thirtieth for each further offer. At 36 it is 0.4 + (1 - 1.2) = 0.2, and at 42 it
            // reaches about 0.
            const float chance = 0.4f + std::min(0.0f, 1.0f - static_cast<float>(activeSkillCount) / 30.0f);
            for (int trial = 0; trial < free - 1; ++trial)
                if (Draws().Value() <= chance)
                    ++attackOffers;
        }
    }
    // Counts the attack offers asked for, not those found, and does so before the pool is known.
    activeSkillCount += attackOffers;

    for (const SkillData* row : GetableAttackSkills(attackOffers))
        result.push_back(row);
    if (static_cast<int>(result.size()) >= count)
        return result;

    for (const SkillData* row : GetablePassiveSkills(std::max(0, count - static_cast<int>(result.size()))))
        result.push_back(row);
    if (static_cast<int>(result.size()) >= count)
        return result;

    // The etc rows come back as a whole list, not cut to count.
    if (result.empty())
        result = GetableEtcSkills();
    // The shuffle runs on its own generator seeded by a single engine draw, so it moves the
    // engine's sequence by one step whatever the length of the list.
    platform::Random fresh(static_cast<uint64_t>(Draws().Range(0, INT_MAX)));
    for (int i = 0; i + 1 < static_cast<int>(result.size()); ++i)
        std::swap(result[i], result[fresh.Range(i, static_cast<int>(result.size()))]);
    return result;
}

// A break-through is ready when it is not yet owned and every one of its pre-skills is owned at
// the needed level. One missing or too low pre-skill rules it out.
std::vector<const SkillData*> SinglePlayer::GetableBreakThroughSkills(int count) {
    std::vector<const SkillData*> pool;
    for (const SkillData* row : unit_rules::BreakThroughRows()) {
        if (GetPlayerSkill(row->Id))
            continue;
        bool ready = true;
        for (std::size_t i = 0; i < row->PreSkills.size() && ready; ++i) {
            // A pre-skill without a matching level entry needs level 1. With two pre-skills and
            // levels {5}, the first must be at 5 and the second merely owned.
            const int needed = i < row->PreSkillLevels.size() ? row->PreSkillLevels[i] : 1;
            const PlayerSkill* pre = GetPlayerSkill(row->PreSkills[i]);
            ready = pre && pre->level >= needed;
        }
        if (ready)
            pool.push_back(row);
    }
    std::vector<const SkillData*> result;
    PickUpTo(std::move(pool), count, result);
    return result;
}

std::vector<const SkillData*> SinglePlayer::GetableAttackSkills(int count) {
    std::vector<const SkillData*> result;
    if (count == 0)
        return result;
    std::vector<const SkillData*> pool;
    // With a free slot the pool also holds attack skills not yet owned. Once the slots are used
    // up, only owned skills that can still rise are offered, since a new one would have no slot.
    if (GetActiveSlotUseCount() < skillAttackMaxCount) {
        std::vector<const SkillData*> rows;
        if (basePlayerSkill)
            if (const SkillData* base = unit_rules::RowOf(*basePlayerSkill))
                rows.push_back(base);
        for (const SkillData* row : unit_rules::AttackRows())
            rows.push_back(row);
        for (const SkillData* row : rows) {
            const PlayerSkill* owned = GetPlayerSkill(row->Id);
            // CreatePlayerSkill drops an active pre-skill from the list when its break-through
            // arrives, so by ownership alone it would look new and be offered again.
            if (!IsBreakThroughed(*row) && (!owned || owned->level < row->MaxLevel))
                pool.push_back(row);
        }
    } else {
        std::vector<const PlayerSkill*> owned;
        if (basePlayerSkill)
            owned.push_back(basePlayerSkill);
        for (const PlayerSkill* skill : playerSkills)
            if (skill && unit_rules::TypeOf(*skill) == "attack")
                owned.push_back(skill);
        for (const PlayerSkill* skill : owned)
            if (const SkillData* row = unit_rules::RowOf(*skill); row && skill->level != row->MaxLevel)
                pool.push_back(row);
    }
    PickUpTo(std::move(pool), count, result);
    return result;
}

// Follows the same slot rule as the attack offers: new or raisable passives while a slot is free,
// then only owned ones below their maximum.
std::vector<const SkillData*> SinglePlayer::GetablePassiveSkills(int count) {
    std::vector<const SkillData*> pool;
    if (GetPassiveSlotUseCount() < skillPassiveMaxCount) {
        for (const SkillData* row : unit_rules::PassiveRows()) {
            const PlayerSkill* owned = GetPlayerSkill(row->Id);
            if (!owned || owned->level < row->MaxLevel)
                pool.push_back(row);
        }
    } else {
        for (const PlayerSkill* skill : GetPassivePlaySkill())
            if (const SkillData* row = unit_rules::RowOf(*skill); row && skill->level < row->MaxLevel)
                pool.push_back(row);
    }
    std::vector<const SkillData*> result;
    PickUpTo(std::move(pool), count, result);
    return result;
}

std::vector<const SkillData*> SinglePlayer::GetableEtcSkills() const {
    return unit_rules::EtcRows();
}

// Works on a scratch copy of the levels and changes no skill. Raising the copy after each pick
// lets one skill come up several times but not past its maximum: at level 3 of 5 it can be taken
// twice at most.
std::vector<const SkillData*> SinglePlayer::CanLevelUpSkills(int count) {
    LevelPairs levels;
    for (const PlayerSkill* skill : playerSkills)
        if (const SkillData* row = skill ? unit_rules::RowOf(*skill) : nullptr)
            levels.emplace_back(row, skill->level);

    std::vector<const SkillData*> result = GetableBreakThroughSkills(count);
    while (static_cast<int>(result.size()) < count) {
        const SkillData* active = RandomBelowMax(levels, true);
        const SkillData* passive = RandomBelowMax(levels, false);
        if (!active && !passive)
            break;
        // The coin only sets the preference. If the preferred kind has nothing left the other is
        // taken, and as both being null ended the loop above, the taken row is never null.
        const bool takeActive = Draws().Range(0, 2) == 0 ? active != nullptr : passive == nullptr;
        const SkillData* taken = takeActive ? active : passive;
        result.push_back(taken);
        for (auto& [row, lvl] : levels)
            if (row == taken)
                ++lvl;
    }
    // Places that no skill can fill get the gold row, repeated as often as needed. Without that
    // row in the table the result stays shorter than count.
    const SkillData* gold = unit_rules::SkillRow(GOLD_SKILL_ID);
    while (gold && static_cast<int>(result.size()) < count)
        result.push_back(gold);
    return result;
}

// Tells whether the skill has already given way to an owned break-through. A break-through row
// itself answers false.
bool SinglePlayer::IsBreakThroughed(const SkillData& skill) const {
    if (unit_rules::IsBreakThrough(skill))
        return false;
    const SkillData* breakThrough = unit_rules::BreakThroughOf(skill);
    return breakThrough && GetPlayerSkill(breakThrough->Id);
}

int SinglePlayer::GetActiveSlotUseCount() const {
    return static_cast<int>(GetActivePlaySkill().size());
}

int SinglePlayer::GetPassiveSlotUseCount() const {
    return static_cast<int>(GetPassivePlaySkill().size());
}

bool SinglePlayer::IsActiveSkillSlotFull() const {
    return GetActiveSlotUseCount() == skillAttackMaxCount;
}

bool SinglePlayer::IsPassiveSkillSlotFull() const {
    return GetPassiveSlotUseCount() == skillPassiveMaxCount;
}

std::vector<PlayerSkill*> SinglePlayer::GetActivePlaySkill() const {
    std::vector<PlayerSkill*> skills;
    for (PlayerSkill* skill : playerSkills)
        if (skill && unit_rules::IsActiveType(unit_rules::TypeOf(*skill)))
            skills.push_back(skill);
    return skills;
}

std::vector<PlayerSkill*> SinglePlayer::GetPassivePlaySkill() const {
    std::vector<PlayerSkill*> skills;
    for (PlayerSkill* skill : playerSkills)
        if (skill && unit_rules::TypeOf(*skill) == "passive")
            skills.push_back(skill);
    return skills;
}

}  // namespace tqv
