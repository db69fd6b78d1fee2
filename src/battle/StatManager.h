#pragma once
// The single holder of the character's battle stats: base stats from the equipped gear and the
// evolve steps, the in-run bonuses of passive skills, the per-skill modifier tables, critical tiers
// and invincibility charges. Read by skills, units and screens.
//
// RefreshStat rebuilds everything in a binding order: ResetStat, ResetEff, SetGearStat, SetGearEff,
// SetEvolveEff. Additive effects accumulate over all sources; StartSkill, SkillBurn, SkillSlow and
// SkillCriticalHaste keep the last source applied (gear in equip order, then evolve steps).
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "account/links/IStatManager.h"
#include "data/GearType.h"
#include "data/SkillEffectType.h"
#include "framework/MBSingletonBase.h"

namespace tqv {

class PlayerGear;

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
        Burn() = default;
        Burn(float rate, float duration, float damage, float tic)
            : rate(rate), duration(duration), damage(damage), tic(tic) {}
        float rate = 0;
        float duration = 0;
        float damage = 0;  // per tick, as a share of the burning mob's spawn health
        float tic = 0;
    };
    struct Haste {
        Haste() = default;
        Haste(float rate, float duration, float haste) : rate(rate), duration(duration), haste(haste) {}
        float rate = 0;
        float duration = 0;
        float haste = 0;
    };
    // A critical tier: chance in percent and damage multiplier.
    using Critical = std::pair<float, float>;

    static constexpr float defaultDamage = 10;
    static constexpr float defaultCriticalChance = 0;
    static constexpr float defaultCriticalDamage = 2;
    static constexpr float defaultHealth = 100;
    static constexpr float defaultDefense = 0;
    static constexpr float defaultSpeed = 3.5f;
    static constexpr float defaultJumpPower = 250;
    static constexpr float defaultAtkUpRate = 1;
    static constexpr float defaultHpUpRate = 1;
    static constexpr float defaultDefUpRate = 1;
    static constexpr float defaultMeatUpAbs = 0;
    static constexpr float defaultMeatUpRate = 0;
    static constexpr float defaultSpeedUpRate = 1;
    static constexpr float defaultSkillSize = 1;
    static constexpr float defaultCooltime = 1;
    static constexpr float defaultCCDurationRate = 1;
    static constexpr float defaultDefenseRate = 0;
    static constexpr float defaultLifeSteal = 0;
    static constexpr float defalutKnockbackRate = 1;
    static constexpr float defaultRangeRate = 1;
    static constexpr float defaultDurationRate = 1;
    static constexpr float defaultHealthRegen = 0;
    static constexpr float defaultHealthRegenTime = 5;
    static constexpr int defalutStartSkillCount = 0;
    static constexpr int defaultSkillRerollCount = 0;
    static constexpr float defaultLevelupHealRate = 0;
    static constexpr float defaultExpRange = 0.15f;
    static constexpr int defaultRevivalADCount = 1;
    static constexpr int defaultRevivalStoneCount = 1;
    static constexpr float defaultRevivalInvincibleTime = 3;
    static constexpr int defaultStartSkillLevel = 0;
    static constexpr float defaultSkillDamageUpRate = 1;
    static constexpr int defaultSkillCountUp = 0;
    static constexpr float defalutSkillCooltimeDownRate = 1;
    static constexpr float defaultSkillSizeUpRate = 1;
    static constexpr float defalutSkillKnockbackUp = 0;
    static constexpr float defaultSkillRangeUp = 0;

    StatManager();

    // The base hook, then RefreshStat.
    void Initialize() override;
    void RefreshStat() override;
    // Applies the critical tiers; sets isCirt when any tier hits and leaves it untouched otherwise.
    float GetFinalDamage(float damage, bool& isCirt);

    // Steps of RefreshStat.
    void ResetStat();
    void ResetEff();
    void SetGearStat();
    void SetGearEff();
    void SetEvolveEff();
    // One effect of a gear type or an evolve row; a row with too few values changes nothing.
    void SetSkillEff(SkillEffectType kind, std::span<const float> values);

    // In-run adders of the passive skills: each adds its argument to one in-run bonus.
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

    // Derived values.
    float Damage() const;
    float Health() const;
    float Defense() const;
    float DefenseRate() const;
    float Speed() const;
    float SkillSize() const;
    float Cooltime() const;
    float CCDurationRate() const;
    float KnockbackRate() const;
    float RangeRate() const;
    float HealthRegen() const;
    float ExpRange() const;
    float CriticalChance() const { return criticalChance; }
    float CriticalDamage() const { return criticalDamage; }
    float JumpPower() const { return jumpPower; }
    float LifeSteal() const { return lifeSteal; }
    float DurationRate() const { return durationRate; }
    float HealthRegenTime() const { return healthRegenTime; }
    int StartSkillCount() const { return startSkillCount; }
    int SkillRerollCount() const { return skillRerollCount; }
    float LevelupHealRate() const { return levelupHealRate; }
    int RevivalADCount() const { return revivalADCount; }
    int RevivalStoneCount() const { return revivalStoneCount; }
    float RevivalInvincibleTime() const { return revivalInvincibleTime; }
    float MeatHealRate() const { return meatUpRate; }
    float MeatHealAbs() const { return meatUpAbs; }

    // The lists and tables themselves (shared, not copies).
    std::vector<float>& Invincibles() { return Invincible; }
    std::map<int, int>& StartSkillLevels() { return startSkillLevels; }
    std::map<int, float>& SkillDamageUpRates() { return skillDamageUpRates; }
    std::map<int, int>& SkillCountUps() { return skillCountUps; }
    std::map<int, float>& SkillCooltimeDownRates() { return skillCooltimeDownRates; }
    std::map<int, float>& SkillSizeUpRates() { return skillSizeUpRates; }
    std::map<int, float>& SkillKnockbackUps() { return skillKnockbackUps; }
    std::map<int, float>& SkillRangeUps() { return skillRangeUps; }
    std::map<int, Burn>& SkillBurns() { return skillBurns; }
    std::map<int, Slow>& SkillSlows() { return skillSlows; }
    std::map<int, Haste>& SkillCriticalHastes() { return skillCriticalHastes; }
    std::map<int, float>& SkillLifeSteal() { return skillLifeSteal; }

    // Base stats.
    float damage = defaultDamage;
    float criticalChance = defaultCriticalChance;
    float criticalDamage = defaultCriticalDamage;
    float health = defaultHealth;
    float defense = defaultDefense;
    float speed = defaultSpeed;
    float jumpPower = defaultJumpPower;
    float atkUpRate = defaultAtkUpRate;
    float hpUpRate = defaultHpUpRate;
    float defUpRate = defaultDefUpRate;
    float meatUpAbs = defaultMeatUpAbs;
    float meatUpRate = defaultMeatUpRate;
    float speedUpRate = defaultSpeedUpRate;
    float skillSizeRate = defaultSkillSize;
    float cooltimeRate = defaultCooltime;
    float ccDurationRate = defaultCCDurationRate;
    float defenseRate = defaultDefenseRate;
    float lifeSteal = defaultLifeSteal;
    float knockbackRate = defalutKnockbackRate;
    float rangeRate = defaultRangeRate;
    float durationRate = defaultDurationRate;
    float healthRegen = defaultHealthRegen;
    float healthRegenTime = defaultHealthRegenTime;
    int startSkillCount = defalutStartSkillCount;
    int skillRerollCount = defaultSkillRerollCount;
    float levelupHealRate = defaultLevelupHealRate;
    float expRange = defaultExpRange;
    int revivalADCount = defaultRevivalADCount;
    int revivalStoneCount = defaultRevivalStoneCount;
    float revivalInvincibleTime = defaultRevivalInvincibleTime;

    // In-run bonuses, reset by ResetStat.
    float InAtkUpRate = 1;
    float InRangeRate = 1;
    float InKnockbackRate = 1;
    float InCCDurationRate = 1;
    float InDefenseRate = 0;
    float InSpeed = 0;
    float InSkillSizeRate = 1;
    float InHPUpRate = 1;
    float InHealthRegen = 0;
    float InCooltimeRate = 1;
    float InExpRange = 0;

    // Critical tiers and invincibility charges (seconds each), rebuilt by RefreshStat.
    std::vector<Critical> Ciriticals;
    std::vector<float> Invincible;

    // Per-skill tables keyed by skill id. Start levels exist for every skill not of type "etc";
    // the others for every skill neither "etc" nor "passive".
    std::map<int, int> startSkillLevels;
    std::map<int, float> skillDamageUpRates;
    std::map<int, int> skillCountUps;
    std::map<int, float> skillCooltimeDownRates;
    std::map<int, float> skillSizeUpRates;
    std::map<int, float> skillKnockbackUps;
    std::map<int, float> skillRangeUps;
    std::map<int, Burn> skillBurns;
    std::map<int, Slow> skillSlows;
    std::map<int, Haste> skillCriticalHastes;
    std::map<int, float> skillLifeSteal;

    // The skill each weapon type grants.
    std::map<GearType, int> defaultWeaponSkills;

private:
    void ApplyGradeEffects(const PlayerGear& gear);
    void MarkStartSkillOfWeapon(GearType weaponType);
};

}  // namespace tqv
