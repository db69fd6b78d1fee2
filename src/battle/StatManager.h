#pragma once
// The single holder of the character's battle stats: base stats from the equipped gear and the
// evolve steps, the in-run bonuses of passive skills, the per-skill modifier tables, critical tiers
// and invincibility charges. Read by skills, units and screens.
#include <map>

#include "account/links/IStatManager.h"
#include "framework/MBSingletonBase.h"

namespace tqv {

class StatManager : public MBSingletonBase<StatManager>, public IStatManager {
public:
    struct Slow {
        Slow() = default;
        Slow(float rate, float duration, float slow) : rate(rate), duration(duration), slow(slow) {}
        float rate = 0;
        float duration = 0;
        float slow = 0;
    };

    struct Burn {
        float rate = 0;
        float duration = 0;
        float damage = 0;
        float tic = 0;
    };
    struct Haste {
        float rate = 0;
        float duration = 0;
        float haste = 0;
    };

    void Initialize() override;
    // Applies the critical tiers; sets isCirt when any tier hits and leaves it untouched otherwise.
    float GetFinalDamage(float damage, bool& isCirt);
    void RefreshStat() override;

    // In-run adders of the passive skills.
    void AddHpUpRate(float value);
    void AddExpRange(float value);
    void AddHealthRegen(float value);
    void AddSkillSize(float value);
    void AddSpeed(float value);
    void AddCooltimeRate(float value);
    void AddRangeRate(float value);
    void AddCCDurationRate(float value);
    void AddAtkUpRate(float value);
    void AddKnockbackRate(float value);
    void AddDefenseRate(float value);

    std::map<int, Slow>& SkillSlows() { return skillSlows; }

    // Values shown by the screens.
    float Damage() const;
    float Health() const;
    float Defense() const;
    float Speed() const;
    float SkillSize() const;
    float Cooltime() const;
    float CCDurationRate() const;
    float DefenseRate() const;
    float KnockbackRate() const;
    float RangeRate() const;
    float HealthRegen() const;

    // Run-wide factors.
    float cooltimeRate = 1;
    float skillSizeRate = 1;
    float ccDurationRate = 1;
    float knockbackRate = 1;
    float rangeRate = 1;
    float durationRate = 1;
    float health = 0;
    float hpUpRate = 1;
    float expRange = 0;
    float atkUpRate = 1;
    float criticalChance = 0;
    float criticalDamage = 0;
    float meatUpRate = 1;
    float meatUpAbs = 0;
    float lifeSteal = 0;

    // In-run factors, reset at the start of a run.
    float InCooltimeRate = 1;
    float InSkillSizeRate = 1;
    float InCCDurationRate = 1;
    float InKnockbackRate = 1;
    float InRangeRate = 1;
    float InHPUpRate = 1;
    float InAtkUpRate = 1;
    float InExpRange = 0;
    float InSpeed = 0;
    float InHealthRegen = 0;
    float InDefenseRate = 0;

    // Per-skill tables keyed by skill id, filled at the start of a run.
    std::map<int, float> skillDamageUpRates;
    std::map<int, int> skillCountUps;
    std::map<int, float> skillCooltimeDownRates;
    std::map<int, float> skillSizeUpRates;
    std::map<int, float> skillKnockbackUps;
    std::map<int, float> skillRangeUps;
    std::map<int, Slow> skillSlows;
    std::map<int, Burn> skillBurns;
    std::map<int, Haste> skillCriticalHastes;
    std::map<int, float> skillLifeSteal;
};

}  // namespace tqv
