/*
 * Resets the battle stats and derives the values that callers read. RefreshStat first returns the
 * stats to their defaults, then lets gear and evolve steps add to them. The getters combine a base
 * stat with its in-run bonus at each call, so a change to either shows at the next read.
 */
#include "battle/StatManager.h"

#include "data/DataManager.h"

namespace tqv {

// The Quyi entry must stay: SetGearStat falls back to it, and the lookup uses at, which throws on
// a missing key.
StatManager::StatManager()
    : defaultWeaponSkills{{GearType::Las, 13},  {GearType::Seriad, 17}, {GearType::Namalie, 18},
                          {GearType::Wyin, 22}, {GearType::Karte, 19},  {GearType::Quyi, 1}} {}

void StatManager::Initialize() {
    MBSingletonBase<StatManager>::Initialize();
    RefreshStat();
}

void StatManager::RefreshStat() {
    // The Set steps add to what they find, so both resets must come first; otherwise a second
    // refresh would count the same gear twice.
    ResetStat();
    ResetEff();
    SetGearStat();
    SetGearEff();
    SetEvolveEff();
}

void StatManager::ResetStat() {
    damage = defaultDamage;
    criticalChance = defaultCriticalChance;
    criticalDamage = defaultCriticalDamage;
    health = defaultHealth;
    defense = defaultDefense;
    speed = defaultSpeed;
    jumpPower = defaultJumpPower;
    atkUpRate = defaultAtkUpRate;
    hpUpRate = defaultHpUpRate;
    defUpRate = defaultDefUpRate;
    meatUpAbs = defaultMeatUpAbs;
    meatUpRate = defaultMeatUpRate;
    speedUpRate = defaultSpeedUpRate;
    skillSizeRate = defaultSkillSize;
    cooltimeRate = defaultCooltime;
    ccDurationRate = defaultCCDurationRate;
    defenseRate = defaultDefenseRate;
    lifeSteal = defaultLifeSteal;
    knockbackRate = defalutKnockbackRate;
    rangeRate = defaultRangeRate;
    durationRate = defaultDurationRate;
    healthRegen = defaultHealthRegen;
    healthRegenTime = defaultHealthRegenTime;
    startSkillCount = defalutStartSkillCount;
    skillRerollCount = defaultSkillRerollCount;
    levelupHealRate = defaultLevelupHealRate;
    expRange = defaultExpRange;
    revivalADCount = defaultRevivalADCount;
    revivalStoneCount = defaultRevivalStoneCount;
    revivalInvincibleTime = defaultRevivalInvincibleTime;

    // Bonuses that multiply start at 1 and those that are added start at 0, so an untouched bonus
    // leaves its stat unchanged.
    InAtkUpRate = 1;
    InRangeRate = 1;
    InKnockbackRate = 1;
    InCCDurationRate = 1;
    InDefenseRate = 0;
    InSpeed = 0;
    InSkillSizeRate = 1;
    InHPUpRate = 1;
    InHealthRegen = 0;
    InCooltimeRate = 1;
    InExpRange = 0;

    const DataManager* tables = DataManager::Instance();
    // Without tables the plain stats above are still reset, while the per-skill maps keep their
    // content.
    if (!tables)
        return;
    for (const SkillData& skill : tables->Skill().All()) {
        if (skill.SkillType == "etc")
            continue;
        // SetSkillEff looks ids up without inserting them, so the entries made here decide which
        // skills an effect can reach.
        startSkillLevels[skill.Id] = defaultStartSkillLevel;
        // A passive skill gets just a start level; a damage or count effect naming its id is
        // logged and skipped.
        if (skill.SkillType == "passive")
            continue;
        skillDamageUpRates[skill.Id] = defaultSkillDamageUpRate;
        skillCountUps[skill.Id] = defaultSkillCountUp;
        skillCooltimeDownRates[skill.Id] = defalutSkillCooltimeDownRate;
        skillKnockbackUps[skill.Id] = defalutSkillKnockbackUp;
        skillRangeUps[skill.Id] = defaultSkillRangeUp;
        skillSizeUpRates[skill.Id] = defaultSkillSizeUpRate;
        skillBurns[skill.Id] = Burn();
        skillSlows[skill.Id] = Slow();
        skillCriticalHastes[skill.Id] = Haste();
        skillLifeSteal[skill.Id] = 0;
    }
}

void StatManager::ResetEff() {
    // SetSkillEff appends to both lists, so they have to be emptied before the effects are applied
    // again.
    Ciriticals.clear();
    Invincible.clear();
}

// With damage 10, atkUpRate 1.2 and InAtkUpRate 1.5 the result is 18.
float StatManager::Damage() const {
    return damage * atkUpRate * InAtkUpRate;
}
float StatManager::Health() const {
    return health * hpUpRate * InHPUpRate;
}
float StatManager::Defense() const {
    return defense * defUpRate;
}
float StatManager::DefenseRate() const {
    return defenseRate + InDefenseRate;
}
// The in-run bonus is added before the rate and is scaled with it: (3.5 + 0.5) * 1.1 = 4.4.
float StatManager::Speed() const {
    return (speed + InSpeed) * speedUpRate;
}
float StatManager::SkillSize() const {
    return skillSizeRate * InSkillSizeRate;
}
float StatManager::Cooltime() const {
    return cooltimeRate * InCooltimeRate;
}
float StatManager::CCDurationRate() const {
    return ccDurationRate * InCCDurationRate;
}
float StatManager::KnockbackRate() const {
    return knockbackRate * InKnockbackRate;
}
float StatManager::RangeRate() const {
    return rangeRate * InRangeRate;
}
float StatManager::HealthRegen() const {
    return healthRegen + InHealthRegen;
}
float StatManager::ExpRange() const {
    return expRange + InExpRange;
}

}  // namespace tqv
