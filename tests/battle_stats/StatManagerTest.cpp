/*
 * Checks how equipped gear and evolve steps become the player's battle stats, and how those stats
 * turn into final damage. The usual path loads small tables, puts gear and evolve ids into the
 * account with HoldAccount, calls RefreshStat and reads the result; the effect test skips the
 * account and feeds SetSkillEff directly after a reset. StatManager is one shared instance, so
 * whatever a test reads must first be refreshed, reset or overwritten. The last fixture takes the
 * same path over the shipped tables. Expected values start from a base of 10 attack and 100
 * health.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BattleStatsFixture.h"
#include "account/ScreenLinks.h"
#include "battle/StatManager.h"
#include "platform/Random.h"

namespace tqv::test {
namespace {

// The number is the effect's slot in the gear row, not a skill id: Effect(2, "SkillDamageUpRate",
// {13, 20}) fills Skill2EffectType and Skill2EffectValues, and the skill it concerns, 13, is the
// first of the values.
std::string Effect(int n, const std::string& kind, const std::vector<float>& values) {
    const std::string k = "Skill" + std::to_string(n) + "Effect";
    return "<" + k + "Type>" + kind + "</" + k + "Type><" + k + "Values>" + Floats(values) + "</" + k +
           "Values>";
}

// An evolve row holds a single effect, so its two columns carry no slot number, unlike the gear
// columns that Effect builds.
std::string Evolve(int id, const std::string& kind, const std::vector<float>& values) {
    return Row(id, {{"SkillEffectType", kind}, {"SkillEffectValues", Floats(values)}});
}

// Skills 1 and 13 base attacks, 3, 5, 7 attacks, 40 a passive, 90 "etc". Weapon type 1 (Las) opens
// five effects by grade; neck type 2 raises hp. Grades: 101 Las Common, 102 Las Uncommon, 105 Las
// Legend0, 201 neck Rare.
std::map<std::string, std::string> SmallTables() {
    // The expected numbers of the tests below are worked out from these rows, so changing a value
    // here means recalculating them. BaseStatValue counts in full at level 1 and StatAdd is added
    // for each level above it.
    return {
        {"SkillData",
         Table("SkillData", {Row(1, {{"SkillType", "baseAttack"}}), Row(3, {{"SkillType", "attack"}}),
                             Row(5, {{"SkillType", "attack"}}), Row(7, {{"SkillType", "attack"}}),
                             Row(13, {{"SkillType", "baseAttack"}}), Row(40, {{"SkillType", "passive"}}),
                             Row(90, {{"SkillType", "etc"}})})},
        {"GearTypeData",
         Table("GearTypeData", {"<Id>1</Id><GearType>Las</GearType><GearPartType>WP</GearPartType>" +
                                    Effect(1, "AtkUpRate", {10}) + Effect(2, "SkillDamageUpRate", {13, 20}) +
                                    Effect(3, "Critical", {50, 2}) + Effect(4, "Invincible", {1.5f}) +
                                    Effect(5, "StartSkillCountUp", {1}),
                                "<Id>2</Id><GearType>Neck1</GearType><GearPartType>Neck</GearPartType>" +
                                    Effect(1, "HpUpRate", {20})})},
        {"GearGradeData", Table("GearGradeData", {Row(101, {{"GearTypeDataId", "1"},
                                                            {"GearGradeType", "Common"},
                                                            {"BaseStatType", "Atk"},
                                                            {"BaseStatValue", "5"},
                                                            {"StatAdd", "1"}}),
                                                  Row(102, {{"GearTypeDataId", "1"},
                                                            {"GearGradeType", "Uncommon"},
                                                            {"BaseStatType", "Atk"},
                                                            {"BaseStatValue", "8"},
                                                            {"StatAdd", "2"}}),
                                                  Row(105, {{"GearTypeDataId", "1"},
                                                            {"GearGradeType", "Legend0"},
                                                            {"BaseStatType", "Atk"},
                                                            {"BaseStatValue", "30"},
                                                            {"StatAdd", "3"}}),
                                                  Row(201, {{"GearTypeDataId", "2"},
                                                            {"GearGradeType", "Rare"},
                                                            {"BaseStatType", "Hp"},
                                                            {"BaseStatValue", "50"},
                                                            {"StatAdd", "10"}})})},
        {"EvolveData",
         Table("EvolveData", {Evolve(1, "AtkUpAbs", {3}), Evolve(2, "SkillBurn", {3, 7, 30, 2, 0.05f, 0.5f}),
                              Evolve(3, "SkillBurn", {3, 10, 1, 0.1f, 0.2f}),
                              Evolve(4, "CooltimeDownRate", {10}), Evolve(5, "BuddyUnlock", {1})})},
    };
}

class StatManagerTest : public BattleStatsFixture {
protected:
    // The base fixture is set up first; the small tables are then in place before a test body
    // holds an account or refreshes the stats.
    void SetUp() override {
        BattleStatsFixture::SetUp();
        UseTables(SmallTables());
    }
    // The instance outlives a single test, so values written straight into its fields stay there
    // until the next reset or refresh.
    static StatManager& Stats() { return StatManager::Instance(); }
};

// One account and the stats it must give. Damage and health are the finished values with their
// factors applied, while cooltime is a factor on its own: 0.9 means 10% shorter.
struct RefreshCase {
    const char* name;
    std::vector<HeldGear> gears;
    std::vector<int> evolves;
    float damage;  // Damage: base x factors
    float health;  // Health
    float cooltime;
    std::map<int, int> startLevels;  // of skills 1 and 13
    float skill13DamageRate;
    // Pairs of chance in percent and damage multiplier, so {50, 2} doubles the damage on half of
    // the rolls.
    std::vector<StatManager::Critical> tiers;
    std::vector<float> charges;
    int startSkillCount;
};

// Runs accounts through the whole refresh, from held gear and evolve ids to the values the battle
// reads. An effect opens by the gear's grade: Common opens none of the weapon's five, Uncommon the
// first, Legend0 all of them.
TEST_F(StatManagerTest, RefreshStatBuildsTheStatsFromEquippedGearAndEvolveSteps) {
    using P = GearPartType;
    // Flat amounts are summed before rates multiply them. A level 5 common weapon gives 10 + 5 + 4
    // x 1 = 19 attack; a level 3 uncommon one gives (10 + 8 + 2 x 2) x 1.1. A level 2 neck gives
    // (100 + 50 + 10) x 1.2 health. In the evolve case 10 + 5 + 3 makes 18, and the cooldown step
    // leaves a factor of 0.9.
    const RefreshCase cases[] = {
        {"nothing held", {}, {}, 10, 100, 1, {{1, 1}, {13, 0}}, 1, {}, {}, 0},
        {"common weapon level 5: base stat only",
         {{101, 5, P::WP}},
         {},
         19,
         100,
         1,
         {{1, 0}, {13, 1}},
         1,
         {},
         {},
         0},
        {"uncommon weapon opens its first effect",
         {{102, 3, P::WP}},
         {},
         22 * 1.1f,
         100,
         1,
         {{1, 0}, {13, 1}},
         1,
         {},
         {},
         0},
        {"legend weapon opens all five, rare neck two",
         {{105, 1, P::WP}, {201, 2, P::Neck}},
         {},
         40 * 1.1f,
         160 * 1.2f,
         1,
         {{1, 0}, {13, 1}},
         1.2f,
         {{50, 2}},
         {1.5f},
         1},
        {"neck without weapon still starts skill 1",
         {{201, 1, P::Neck}},
         {},
         10,
         150 * 1.2f,
         1,
         {{1, 1}, {13, 0}},
         1,
         {},
         {},
         0},
        {"evolve steps add after gear",
         {{101, 1, P::WP}},
         {1, 4, 5},
         18,
         100,
         0.9f,
         {{1, 0}, {13, 1}},
         1,
         {},
         {},
         0},
    };
    // The cases run one after another on the same instance with no reset between them, so a
    // leftover from the legend case would show up in the neck case that follows it.
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        HoldAccount(c.gears, c.evolves);
        Stats().RefreshStat();
        EXPECT_FLOAT_EQ(Stats().Damage(), c.damage);
        EXPECT_FLOAT_EQ(Stats().Health(), c.health);
        // No row in the small tables touches speed or critical damage, so both must keep their
        // base values in each case.
        EXPECT_FLOAT_EQ(Stats().Speed(), 3.5f);
        EXPECT_FLOAT_EQ(Stats().CriticalDamage(), 2);
        EXPECT_FLOAT_EQ(Stats().Cooltime(), c.cooltime);
        // The weapon decides which base attack starts at level 1: skill 13 with the Las weapon,
        // skill 1 without a weapon. The other one must still be present at level 0, since at()
        // throws on a missing key.
        for (const auto& [skill, level] : c.startLevels)
            EXPECT_EQ(Stats().StartSkillLevels().at(skill), level) << "skill " << skill;
        EXPECT_FLOAT_EQ(Stats().SkillDamageUpRates().at(13), c.skill13DamageRate);
        EXPECT_EQ(Stats().Ciriticals, c.tiers);
        EXPECT_EQ(Stats().Invincibles(), c.charges);
        EXPECT_EQ(Stats().StartSkillCount(), c.startSkillCount);
    }
}

// Two rules decide which keys exist. Start levels cover passives but leave out "etc" skills, while
// the combat tables checked here leave out both, so code that indexes them with at() needs an
// attack or base attack id.
TEST_F(StatManagerTest, PerSkillTablesHoldEverySkillButEtcAndPassivesOnlyStartLevels) {
    HoldAccount({}, {});
    Stats().RefreshStat();
    EXPECT_EQ(Stats().StartSkillLevels().count(90), 0u);
    EXPECT_EQ(Stats().StartSkillLevels().count(40), 1u);
    for (const int passiveOrEtc : {40, 90}) {
        EXPECT_EQ(Stats().SkillDamageUpRates().count(passiveOrEtc), 0u);
        EXPECT_EQ(Stats().SkillSlows().count(passiveOrEtc), 0u);
        EXPECT_EQ(Stats().SkillLifeSteal().count(passiveOrEtc), 0u);
    }
    // With nothing held, each attack must already have an entry with a neutral value: 1 for
    // factors, 0 for counts and for the burn rate.
    for (const int attack : {1, 3, 5, 7, 13}) {
        EXPECT_FLOAT_EQ(Stats().SkillDamageUpRates().at(attack), 1);
        EXPECT_EQ(Stats().SkillCountUps().at(attack), 0);
        EXPECT_FLOAT_EQ(Stats().SkillCooltimeDownRates().at(attack), 1);
        EXPECT_FLOAT_EQ(Stats().SkillSizeUpRates().at(attack), 1);
        EXPECT_FLOAT_EQ(Stats().SkillBurns().at(attack).rate, 0);
    }
}

// The last four values of a burn are rate, duration, damage and tic, and the values before them
// are the skill ids it applies to. Step 2 lists 3 and 7, so both get its burn; step 3 lists 3
// alone and overwrites that entry, leaving 7 as it was.
TEST_F(StatManagerTest, LaterBurnReplacesEarlierForItsSkillOnly) {
    HoldAccount({}, {2, 3});
    Stats().RefreshStat();
    const StatManager::Burn& three = Stats().SkillBurns().at(3);
    EXPECT_FLOAT_EQ(three.rate, 10);
    EXPECT_FLOAT_EQ(three.duration, 1);
    EXPECT_FLOAT_EQ(three.damage, 0.1f);
    EXPECT_FLOAT_EQ(three.tic, 0.2f);
    const StatManager::Burn& seven = Stats().SkillBurns().at(7);
    EXPECT_FLOAT_EQ(seven.rate, 30);
    EXPECT_FLOAT_EQ(seven.duration, 2);
    EXPECT_FLOAT_EQ(seven.damage, 0.05f);
    EXPECT_FLOAT_EQ(seven.tic, 0.5f);
}

// The second refresh must begin from the base again. The attack is 10 + 30 + 3 = 43 both times;
// adding up would give 76. The field holds the flat sum, so the weapon's 10% rate is not in it.
TEST_F(StatManagerTest, RefreshStatRebuildsRatherThanAccumulates) {
    HoldAccount({{105, 1, GearPartType::WP}}, {1});
    Stats().RefreshStat();
    Stats().RefreshStat();
    EXPECT_FLOAT_EQ(Stats().damage, 43);
    // These lists are appended to by effects, so a refresh that did not empty them first would
    // leave two entries here.
    EXPECT_EQ(Stats().Ciriticals.size(), 1u);
    EXPECT_EQ(Stats().Invincibles().size(), 1u);
}

// One effect applied to freshly reset stats. The reader picks the single number to compare, so
// counts and list sizes are cast to float to share one expected field.
struct EffectCase {
    const char* name;
    SkillEffectType kind;
    std::vector<float> values;
    std::function<float(StatManager&)> read;
    float expected;
};

// Pins down how the value list of an effect is read. Rates are given in percent and stored as
// factors or fractions, and a list too short for its kind, or one naming an id without an entry,
// must change nothing.
TEST_F(StatManagerTest, EachEffectKindChangesItsStat) {
    using K = SkillEffectType;
    // For effects on skills the amounts stand at the end and the ids before them: {3, 5, 2} adds 2
    // to skills 3 and 5, which sum to 4. A lone {3} is therefore an amount with no id. A slow
    // takes its last three values as settings, so {3, 30, 2, 0.3} applies to skill 3 while {30, 2,
    // 0.3} applies to nothing.
    const EffectCase cases[] = {
        {"cooldown down 10%", K::CooltimeDownRate, {10}, [](StatManager& s) { return s.cooltimeRate; }, 0.9f},
        {"skill 5 cooldown down 20%",
         K::SkillCooltimeDownRate,
         {5, 20},
         [](StatManager& s) { return s.skillCooltimeDownRates.at(5); },
         0.8f},
        {"stat up raises attack and hp factors",
         K::StatUpRate,
         {10},
         [](StatManager& s) { return s.atkUpRate + s.hpUpRate; },
         2.2f},
        {"critical damage up 50%", K::CridUpAbs, {50}, [](StatManager& s) { return s.criticalDamage; }, 2.5f},
        {"critical chance up", K::CrirUpAbs, {7}, [](StatManager& s) { return s.criticalChance; }, 7},
        {"knockback up truncates",
         K::SkillKnockbackUp,
         {3, 1.7f},
         [](StatManager& s) { return s.skillKnockbackUps.at(3); },
         1},
        {"range up keeps fractions",
         K::SkillRangeUp,
         {3, 1.5f},
         [](StatManager& s) { return s.skillRangeUps.at(3); },
         1.5f},
        {"count up with one value finds no key",
         K::SkillCountUp,
         {3},
         [](StatManager& s) { return static_cast<float>(s.skillCountUps.at(3)); },
         0},
        {"count up per key",
         K::SkillCountUp,
         {3, 5, 2},
         [](StatManager& s) { return static_cast<float>(s.skillCountUps.at(3) + s.skillCountUps.at(5)); },
         4},
        {"start skill replaces the level",
         K::StartSkill,
         {7, 2},
         [](StatManager& s) { return static_cast<float>(s.startSkillLevels.at(7)); },
         2},
        {"critical needs two values",
         K::Critical,
         {30},
         [](StatManager& s) { return static_cast<float>(s.Ciriticals.size()); },
         0},
        {"life steal in percent",
         K::SkillLifeSteal,
         {7, 5},
         [](StatManager& s) { return s.skillLifeSteal.at(7); },
         0.05f},
        {"slow from the last three",
         K::SkillSlow,
         {3, 30, 2, 0.3f},
         [](StatManager& s) { return s.skillSlows.at(3).slow; },
         0.3f},
        {"haste from the last three",
         K::SkillCriticalHaste,
         {3, 25, 1, 0.5f},
         [](StatManager& s) { return s.skillCriticalHastes.at(3).rate; },
         25},
        {"slow with three values finds no key",
         K::SkillSlow,
         {30, 2, 0.3f},
         [](StatManager& s) { return s.skillSlows.at(3).rate; },
         0},
        {"empty list changes nothing", K::AtkUpRate, {}, [](StatManager& s) { return s.atkUpRate; }, 1},
        {"unknown skill id makes no entry",
         K::SkillDamageUpRate,
         {999, 20},
         [](StatManager& s) { return static_cast<float>(s.skillDamageUpRates.count(999)); },
         0},
        {"passive id has no damage entry",
         K::SkillDamageUpRate,
         {40, 20},
         [](StatManager& s) { return static_cast<float>(s.skillDamageUpRates.count(40)); },
         0},
        {"meat rate in percent", K::MeatUpRate, {30}, [](StatManager& s) { return s.MeatHealRate(); }, 0.3f},
        {"reroll count whole",
         K::SkillRerollCountUp,
         {2.9f},
         [](StatManager& s) { return static_cast<float>(s.SkillRerollCount()); },
         2},
        {"buddy unlock changes nothing here",
         K::BuddyUnlock,
         {1},
         [](StatManager& s) { return s.Damage(); },
         10},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets are needed before each case, because the cases read base stats as well as
        // effect tables and several change the same one, such as the count of skill 3.
        Stats().ResetStat();
        Stats().ResetEff();
        Stats().SetSkillEff(c.kind, c.values);
        EXPECT_FLOAT_EQ(c.read(Stats()), c.expected);
    }
}

struct CriticalCase {
    const char* name;
    std::vector<StatManager::Critical> tiers;
    std::uint64_t seed;
};

// Each tier is rolled by itself and the multipliers of those that hit are multiplied together, so
// sure tiers of 2 and 3 turn 100 into 600. The expectation is rebuilt with a second generator on
// the same seed, which ties the test to the number and order of draws.
TEST_F(StatManagerTest, FinalDamageRollsEveryTierAndMultipliesTheHits) {
    const CriticalCase cases[] = {
        {"no tiers", {}, 1},
        {"two sure tiers make x6", {{100, 2}, {100, 3}}, 2},
        {"two even tiers", {{50, 2}, {50, 3}}, 3},
        {"two even tiers, other draws", {{50, 2}, {50, 3}}, 11},
        {"a tier that never hits", {{-1, 5}}, 4},
    };
    for (const CriticalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stats().Ciriticals = c.tiers;
        // The same draws as the engine's source will make.
        platform::Random script(c.seed);
        float expected = 100;
        bool expectedFlag = false;
        for (const auto& [chance, multiplier] : c.tiers) {
            // The comparison includes equality, so a chance of 100 hits even on the highest roll,
            // while -1 lies below the lowest roll and cannot hit. A draw is spent on each tier
            // whether it hits or not.
            if (chance >= script.Range(0.0f, 100.0f)) {
                expected *= multiplier;
                expectedFlag = true;
            }
        }
        // The flag is only ever raised: a caller that passes true gets true back even when no tier
        // hits. The engine is seeded again for each pass so that both see the same rolls.
        for (const bool flagBefore : {false, true}) {
            platform::Random::Engine().Seed(c.seed);
            bool flag = flagBefore;
            EXPECT_FLOAT_EQ(Stats().GetFinalDamage(100, flag), expected);
            EXPECT_EQ(flag, flagBefore || expectedFlag);
        }
    }
    // Both chances are certain, so no seed is needed: 7 x 2 x 3 = 42.
    Stats().Ciriticals = {{100, 2}, {100, 3}};
    bool flag = false;
    EXPECT_FLOAT_EQ(Stats().GetFinalDamage(7, flag), 42);
    EXPECT_TRUE(flag);
}

// Pairs an adder with the field it must change, as member pointers, so one loop covers them all.
// The start value is 1 for bonuses used as factors and 0 for those that are added.
struct AdderCase {
    const char* name;
    void (StatManager::*add)(float);
    float StatManager::*bonus;
    float startValue;
};

// Bonuses gained during a run live in their own fields, apart from the gear stats, and a refresh
// puts them back to their start values.
TEST_F(StatManagerTest, InRunAddersAccumulateUntilTheNextReset) {
    const AdderCase cases[] = {
        {"attack", &StatManager::AddAtkUpRate, &StatManager::InAtkUpRate, 1},
        {"range", &StatManager::AddRangeRate, &StatManager::InRangeRate, 1},
        {"knockback", &StatManager::AddKnockbackRate, &StatManager::InKnockbackRate, 1},
        {"cooldown", &StatManager::AddCooltimeRate, &StatManager::InCooltimeRate, 1},
        {"stun", &StatManager::AddCCDurationRate, &StatManager::InCCDurationRate, 1},
        {"defense rate", &StatManager::AddDefenseRate, &StatManager::InDefenseRate, 0},
        {"speed", &StatManager::AddSpeed, &StatManager::InSpeed, 0},
        {"pickup radius", &StatManager::AddExpRange, &StatManager::InExpRange, 0},
        {"skill size", &StatManager::AddSkillSize, &StatManager::InSkillSizeRate, 1},
        {"hp", &StatManager::AddHpUpRate, &StatManager::InHPUpRate, 1},
        {"regen", &StatManager::AddHealthRegen, &StatManager::InHealthRegen, 0},
    };
    HoldAccount({}, {});
    for (const AdderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stats().RefreshStat();
        (Stats().*c.add)(0.2f);
        (Stats().*c.add)(0.1f);
        // Adding 0.2 and 0.1 must give 1.3 from a start of 1; compounding them would give 1.32 and
        // fail.
        EXPECT_FLOAT_EQ(Stats().*c.bonus, c.startValue + 0.3f);
        Stats().RefreshStat();
        EXPECT_FLOAT_EQ(Stats().*c.bonus, c.startValue);
    }
}

// The gear's attack rate and the in-run rate multiply each other, while in-run rates of the same
// kind are summed first: (10 + 8) x 1.1 x 1.3. Speed is a plain sum, 3.5 + 1.5, and health is 100
// x 1.5.
TEST_F(StatManagerTest, DerivedValuesCombineBaseAndInRunBonuses) {
    HoldAccount({{102, 1, GearPartType::WP}}, {});
    Stats().RefreshStat();
    Stats().AddAtkUpRate(0.2f);
    Stats().AddAtkUpRate(0.1f);
    Stats().AddSpeed(1.5f);
    Stats().AddHpUpRate(0.5f);
    Stats().AddExpRange(0.1f);
    Stats().AddDefenseRate(0.25f);
    EXPECT_FLOAT_EQ(Stats().Damage(), 18 * 1.1f * 1.3f);
    EXPECT_FLOAT_EQ(Stats().Speed(), 5);
    EXPECT_FLOAT_EQ(Stats().Health(), 150);
    // The base pickup radius is 0.15, and the bonus of 0.1 is added to it rather than multiplied.
    EXPECT_FLOAT_EQ(Stats().ExpRange(), 0.25f);
    EXPECT_FLOAT_EQ(Stats().DefenseRate(), 0.25f);
}

// Initialize has to refresh by itself, as no RefreshStat is called here; the attack of 10 + 5 + 4
// = 19 proves that the held weapon was read.
TEST_F(StatManagerTest, InitializeRefreshesAndTheAccountLayerReachesItThroughItsLink) {
    HoldAccount({{101, 5, GearPartType::WP}}, {});
    RegisterDropContent();
    IStatManager* link = ScreenLinks::Get<IStatManager>();
    // The cast makes both sides pointers to the interface, so the comparison shows that the link
    // leads to the same shared instance.
    ASSERT_EQ(link, static_cast<IStatManager*>(&Stats()));
    link->Initialize();
    EXPECT_TRUE(Stats().IsInitialized());
    EXPECT_FLOAT_EQ(Stats().damage, 19);
}

// Leaves out the small tables so that its test can load the shipped ones.
class ShippedStatsTest : public BattleStatsFixture {};

TEST_F(ShippedStatsTest, ShippedGearAndEvolveRowsGiveTheirStats) {
    UseShippedTables();
    // 101: Las Common, attack 5 + 1 a level; evolve 1: attack +3; evolve 2 opens a buddy slot.
    HoldAccount({{101, 5, GearPartType::WP}}, {1, 2});
    StatManager& stats = StatManager::Instance();
    stats.RefreshStat();
    // 10 base + 5 + 4 levels x 1 + 3 from the evolve step. The buddy step adds nothing to the
    // stats.
    EXPECT_FLOAT_EQ(stats.damage, 22);
    EXPECT_FLOAT_EQ(stats.health, 100);
    EXPECT_EQ(stats.StartSkillLevels().at(13), 1);
    EXPECT_EQ(stats.StartSkillLevels().at(1), 0);
    // Applies the key rules to each shipped skill: start levels for all but "etc", slow entries
    // for attacks alone. A new skill row is covered without touching the test.
    for (const SkillData& skill : DataManager::Instance()->Skill().All()) {
        SCOPED_TRACE(skill.Id);
        EXPECT_EQ(stats.StartSkillLevels().count(skill.Id), skill.SkillType == "etc" ? 0u : 1u);
        const bool attack = skill.SkillType != "etc" && skill.SkillType != "passive";
        EXPECT_EQ(stats.SkillSlows().count(skill.Id), attack ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tqv::test
