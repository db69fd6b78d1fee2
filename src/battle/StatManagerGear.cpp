/*
 * Applies equipped gear and evolve steps to the stats that ResetStat and ResetEff have prepared.
 * SetGearStat adds each gear's own attack or health and marks the weapon's start skill; SetGearEff
 * and SetEvolveEff then pass table rows to SetSkillEff, which turns one effect kind and its values
 * into a stat change. Missing rows are logged or skipped, so one bad entry does not stop the rest.
 * Nothing here clears old values, so a repeat call without the resets stacks the bonuses.
 */
#include <cstdint>
#include <string>

#include "account/MyPlayer.h"
#include "battle/StatManager.h"
#include "data/DataManager.h"
#include "framework/Log.h"

namespace tqv {
namespace {

// Values from the tables become whole numbers by truncation toward zero.
int Whole(float value) {
    return static_cast<int>(value);
}

// Empty while the player or the gear holder is not there yet; a refresh at that point leaves
// default stats and the bare-hand skill.
std::map<GearPartType, PlayerGear*> EquippedGears() {
    if (!MyPlayer::IsReady() || !MyPlayer::Instance().Gear())
        return {};
    return MyPlayer::Instance().Gear()->Equips();
}

// The number of a gear type row's numbered effects that its grade opens.
int OpenedEffectCount(GearGradeType grade) {
    switch (grade) {
        case GearGradeType::None:
        case GearGradeType::Common:
            return 0;
        case GearGradeType::Uncommon:
            return 1;
        case GearGradeType::Rare:
            return 2;
        // The steps within a grade family share one count, so moving from Elite0 to Elite2 opens
        // no further effect.
        case GearGradeType::Elite0:
        case GearGradeType::Elite1:
        case GearGradeType::Elite2:
            return 3;
        case GearGradeType::Epic0:
        case GearGradeType::Epic1:
        case GearGradeType::Epic2:
        case GearGradeType::Epic3:
            return 4;
        case GearGradeType::Legend0:
        case GearGradeType::Legend1:
            return 5;
    }
    // Reached for a value not listed above, which opens nothing.
    return 0;
}

// The entry of an existing key; a key the tables do not hold is logged and skipped.
template <typename T>
T* Entry(std::map<int, T>& table, int key) {
    // Uses find because operator[] would insert the missing id as a new entry.
    const auto found = table.find(key);
    if (found == table.end()) {
        Log::Error("StatManager: no skill entry for " + std::to_string(key));
        return nullptr;
    }
    return &found->second;
}

// The per-key kinds: every value before the last `tail` values is a skill id.
template <typename Apply>
void ForEachKey(std::span<const float> values, std::size_t tail, Apply apply) {
    // Besides skipping rows without an id, this keeps the unsigned subtraction below from
    // wrapping.
    if (values.size() <= tail)
        return;
    // With {3, 5, 20} and a tail of 1, apply runs for ids 3 and 5, and 20 is left as the effect's
    // value.
    for (const float key : values.first(values.size() - tail))
        apply(Whole(key));
}

}  // namespace

void StatManager::SetGearStat() {
    bool weaponSkillMarked = false;
    for (const auto& [part, gear] : EquippedGears()) {
        if (!gear)
            continue;
        const GearGradeData* grade = gear->GearGradeData();
        if (!grade) {
            // Skips the whole gear, so a weapon without a grade row does not mark its skill either
            // and the bare-hand fallback may apply.
            Log::Error("StatManager: no gear grade row " + std::to_string(gear->DataId()));
            continue;
        }
        // Level 1 gives the plain base value; level 5 with StatAdd 3 and base 20 gives 4 * 3 + 20
        // = 32. The product and sum are unsigned, so an overflow wraps around instead of being
        // undefined.
        const std::uint32_t raised =
            static_cast<std::uint32_t>(gear->Level() - 1) * static_cast<std::uint32_t>(grade->StatAdd);
        const auto value =
            static_cast<std::int32_t>(raised + static_cast<std::uint32_t>(grade->BaseStatValue));
        // Gear with another stat type adds nothing here, though its weapon skill below still
        // counts.
        if (grade->BaseStatType == UnitStatType::Atk)
            damage += static_cast<float>(value);
        else if (grade->BaseStatType == UnitStatType::Hp)
            health += static_cast<float>(value);

        const GearTypeData* type = gear->GearTypeData();
        // The count check keeps weapon types without a granted skill away from the at lookup,
        // which would throw.
        if (type && type->GearPartType == GearPartType::WP && defaultWeaponSkills.count(type->GearType)) {
            MarkStartSkillOfWeapon(type->GearType);
            weaponSkillMarked = true;
        }
    }
    // A character without a (known) weapon always starts with the bare-hand skill.
    if (!weaponSkillMarked)
        MarkStartSkillOfWeapon(GearType::Quyi);
}

void StatManager::MarkStartSkillOfWeapon(GearType weaponType) {
    // Overwrites the 0 set by ResetStat. It has to happen before the effects, so that a StartSkill
    // effect can still replace this level 1.
    startSkillLevels[defaultWeaponSkills.at(weaponType)] = 1;
}

void StatManager::SetGearEff() {
    for (const auto& [part, gear] : EquippedGears()) {
        if (gear)
            ApplyGradeEffects(*gear);
    }
}

void StatManager::ApplyGradeEffects(const PlayerGear& gear) {
    const GearGradeData* grade = gear.GearGradeData();
    const GearTypeData* type = gear.GearTypeData();
    if (!grade || !type)
        return;
    // The order matters: entry i is opened by a grade with a count above i. The array points to
    // the rows' own value lists, so nothing is copied.
    const std::pair<SkillEffectType, const std::vector<float>*> effects[] = {
        {type->Skill1EffectType, &type->Skill1EffectValues},
        {type->Skill2EffectType, &type->Skill2EffectValues},
        {type->Skill3EffectType, &type->Skill3EffectValues},
        {type->Skill4EffectType, &type->Skill4EffectValues},
        {type->Skill5EffectType, &type->Skill5EffectValues}};
    // The count never exceeds 5, the length of the array. Effects open cumulatively: Rare applies
    // the first two, Legend0 all five.
    const int opened = OpenedEffectCount(grade->GearGradeType);
    for (int i = 0; i < opened; ++i)
        SetSkillEff(effects[i].first, *effects[i].second);
}

void StatManager::SetEvolveEff() {
    const DataManager* tables = DataManager::Instance();
    if (!tables || !MyPlayer::IsReady() || !MyPlayer::Instance().Evolve())
        return;
    // Steps are applied one by one, so several steps with the same additive effect add up.
    for (const Entities::PlayerEvolve* step : MyPlayer::Instance().Evolve()->Values()) {
        const EvolveData* row = tables->Evolve().GetByDataId(step->DataId());
        if (!row) {
            Log::Error("StatManager: no evolve row " + std::to_string(step->DataId()));
            continue;
        }
        SetSkillEff(row->SkillEffectType, row->SkillEffectValues);
    }
}

void StatManager::SetSkillEff(SkillEffectType kind, std::span<const float> values) {
    // front and back below are undefined on an empty span.
    if (values.empty())
        return;
    // Plain kinds read the first value; the per-skill kinds list ids first and take their value
    // from the end.
    const float first = values.front();
    const float last = values.back();
    switch (kind) {
        case SkillEffectType::AtkUpRate:
            // Percentages are added, not compounded: two effects of 10 turn a rate of 1 into 1.2,
            // not 1.21.
            atkUpRate += first / 100;
            break;
        case SkillEffectType::HpUpRate:
            hpUpRate += first / 100;
            break;
        case SkillEffectType::AtkUpAbs:
            damage += first;
            break;
        case SkillEffectType::HpUpAbs:
            health += first;
            break;
        case SkillEffectType::DefUpAbs:
            defense += first;
            break;
        case SkillEffectType::MeatUpAbs:
            meatUpAbs += first;
            break;
        case SkillEffectType::MeatUpRate:
            meatUpRate += first / 100;
            break;
        case SkillEffectType::SpeedUpAbs:
            speed += first;
            break;
        case SkillEffectType::SpeedUpRate:
            speedUpRate += first / 100;
            break;
        // Chance stays in percent, while the critical damage below is a multiplier: 50 there
        // raises 2 to 2.5.
        case SkillEffectType::CrirUpAbs:
            criticalChance += first;
            break;
        case SkillEffectType::CridUpAbs:
            criticalDamage += first / 100;
            break;
        // Each source adds its own tier, which GetFinalDamage rolls separately. Values after the
        // second are ignored.
        case SkillEffectType::Critical:
            if (values.size() >= 2)
                Ciriticals.emplace_back(first, values[1]);
            break;
        case SkillEffectType::StatUpRate:
            atkUpRate += first / 100;
            hpUpRate += first / 100;
            break;
        case SkillEffectType::SizeUpRate:
            skillSizeRate += first / 100;
            break;
        // The rate shrinks: an effect of 10 takes it from 1 to 0.9.
        case SkillEffectType::CooltimeDownRate:
            cooltimeRate -= first / 100;
            break;
        case SkillEffectType::StartSkillCountUp:
            // Truncated per effect, before summing: two effects of 1.5 add 2, not 3.
            startSkillCount += Whole(first);
            break;
        case SkillEffectType::SkillRerollCountUp:
            skillRerollCount += Whole(first);
            break;
        case SkillEffectType::Invincible:
            // Every source appends a charge of its own, so durations are not merged.
            Invincible.push_back(first);
            break;
        case SkillEffectType::LevelupHealRate:
            levelupHealRate += first / 100;
            break;
        // Assigns instead of adding: {3, 5, 2} sets the start level of skills 3 and 5 to 2,
        // whatever it was before.
        case SkillEffectType::StartSkill:
            ForEachKey(values, 1, [&](int key) {
                if (int* level = Entry(startSkillLevels, key))
                    *level = Whole(last);
            });
            break;
        case SkillEffectType::SkillDamageUpRate:
            // An effect of {3, 5, 20} raises the damage rate of skills 3 and 5 from 1 to 1.2.
            ForEachKey(values, 1, [&](int key) {
                if (float* rate = Entry(skillDamageUpRates, key))
                    *rate += last / 100;
            });
            break;
        case SkillEffectType::SkillCountUp:
            ForEachKey(values, 1, [&](int key) {
                if (int* count = Entry(skillCountUps, key))
                    *count += Whole(last);
            });
            break;
        case SkillEffectType::SkillSizeUpRate:
            ForEachKey(values, 1, [&](int key) {
                if (float* rate = Entry(skillSizeUpRates, key))
                    *rate += last / 100;
            });
            break;
        case SkillEffectType::SkillCooltimeDownRate:
            ForEachKey(values, 1, [&](int key) {
                if (float* rate = Entry(skillCooltimeDownRates, key))
                    *rate -= last / 100;
            });
            break;
        case SkillEffectType::SkillKnockbackUp:
            ForEachKey(values, 1, [&](int key) {
                // Drops the fraction, so 1.9 adds 1, whereas the range effect below keeps it.
                if (float* up = Entry(skillKnockbackUps, key))
                    *up += static_cast<float>(Whole(last));
            });
            break;
        case SkillEffectType::SkillRangeUp:
            ForEachKey(values, 1, [&](int key) {
                if (float* up = Entry(skillRangeUps, key))
                    *up += last;
            });
            break;
        case SkillEffectType::SkillBurn:
            // The last four values are rate, duration, damage and tic. In {7, 30, 5, 0.02, 1}
            // skill 7 gets a burn of 0.02 of spawn health per tick. ForEachKey calls this just for
            // rows longer than four, so last(4) is in range.
            ForEachKey(values, 4, [&](int key) {
                const std::span<const float> v = values.last(4);
                if (Burn* burn = Entry(skillBurns, key))
                    *burn = Burn(v[0], v[1], v[2], v[3]);
            });
            break;
        // The same layout with three closing values, so a row needs at least four to have an
        // effect. The whole entry is replaced.
        case SkillEffectType::SkillSlow:
            ForEachKey(values, 3, [&](int key) {
                const std::span<const float> v = values.last(3);
                if (Slow* slow = Entry(skillSlows, key))
                    *slow = Slow(v[0], v[1], v[2]);
            });
            break;
        case SkillEffectType::SkillCriticalHaste:
            ForEachKey(values, 3, [&](int key) {
                const std::span<const float> v = values.last(3);
                if (Haste* haste = Entry(skillCriticalHastes, key))
                    *haste = Haste(v[0], v[1], v[2]);
            });
            break;
        case SkillEffectType::SkillLifeSteal:
            // Starts from 0, so an effect of 5 yields a share of 0.05.
            ForEachKey(values, 1, [&](int key) {
                if (float* steal = Entry(skillLifeSteal, key))
                    *steal += last / 100;
            });
            break;
        case SkillEffectType::None:
        // Changes no stat, and is listed so that the kind is accepted without effect.
        case SkillEffectType::BuddyUnlock:
            break;
    }
}

}  // namespace tqv
