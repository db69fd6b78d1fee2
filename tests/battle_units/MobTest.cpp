/*
 * Drives a single mob through its life: spawning, being hit, attacking, dying and going back to
 * the pool. The fixture spawns the player and each test its mobs, then calls AttackBy or a state
 * method and lets time run with Seconds before checking. Skill hits take their factors and side
 * effects from the shared stats, so tests set those fields before the hit. Timed behaviour is
 * checked just before and just after the moment it is due, which leaves room for the length of a
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeTopBar.h"
#include "UnitFixture.h"
#include "battle/ColliderChecker.h"
#include "battle/SinglePlayDamage.h"
#include "framework/MyPlayerPrefs.h"
#include "platform/Animator.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Skeleton.h"
#include "platform/Text.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// The skill that test hits are credited to. It is the key for its burn, slow, haste and life steal
// entries and for the damage totals kept by the manager.
constexpr int kSkill = 2;

class MobTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        player = SpawnPlayer({}, 100);
        // Keeps the player away from the origin, where several tests put their mob, so that no
        // contact or melee hit disturbs the numbers.
        player->SetPosition({-5, 0, 0});
    }

    // Changes a copy of the table row, so other tests still see the original values.
    static MobData Row(int id, float knockbackImmune, int hp) {
        MobData row = MobRow(id);
        row.KnockbackImmune = knockbackImmune;
        row.Hp = hp;
        return row;
    }

    // Calls the trigger handler of the named child directly, without any physical overlap. No exit
    // follows, so for the mob the contact goes on until it is cleared.
    static void Touch(Mob& mob, const char* child, SinglePlayer& who) {
        mob.transform().Find(child)->gameObject().GetComponent<ColliderChecker>()->OnTriggerEnter(
            *who.GetComponent<platform::Collider>());
    }

    // Gives null both when the mob has no skill under that key and when the skill is not a
    // recording one, so callers check the pointer before reading its counters.
    static RecordingMobSkill* MobSkill(const Mob& mob, const std::string& key) {
        const auto found = mob.Skills().find(key);
        return found == mob.Skills().end() ? nullptr : dynamic_cast<RecordingMobSkill*>(found->second);
    }

    SinglePlayer* player = nullptr;
};

// Two totals are kept per skill: the damage dealt by the formula and the part that the mob's hp
// could absorb. A hit of 60 on a mob with 12 hp adds 60 to the first and 12 to the second.
TEST_F(MobTest, SkillHitsScaleByTheCharactersAttackAndCriticalAndCountPerSkillTotals) {
    struct Case {
        const char* name;
        float chance;
        float hpLeft;
        float expectedLoss;
        float expectedReal;
    };
    const Case cases[] = {
        {"no critical", 0, 1000, 60, 60},
        {"always critical", 100, 1000, 90, 90},
        {"the real damage stops at the hp left", 0, 12, 60, 12},
    };
    // The character's attack of 3 with a run-wide rate of 2 makes a skill's 10 a hit of 60.
    Stats().damage = 3;
    Stats().atkUpRate = 2;
    Stats().criticalDamage = 1.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stats().criticalChance = c.chance;
        // The totals add up over hits, so they are emptied before each case.
        manager->skilldmgs.clear();
        manager->skillRealDmgs.clear();
        const MobData row = Row(1, 0, static_cast<int>(c.hpLeft));
        Mob* mob = SpawnMob(row);
        mob->AttackBy(player, 10, kSkill, player->Position(), 0, 0, 1);
        EXPECT_FLOAT_EQ(mob->CurHp(), std::max(0.0f, c.hpLeft - c.expectedLoss));
        // Losing exactly the remaining hp also kills.
        EXPECT_EQ(mob->IsDie(), c.hpLeft <= c.expectedLoss);
        EXPECT_FLOAT_EQ(manager->skilldmgs[kSkill], c.expectedLoss);
        EXPECT_FLOAT_EQ(manager->skillRealDmgs[kSkill], c.expectedReal);
        mob->Clear();
    }
}

// A chance of 30.9 counts as 30, so an integer draw of 30 is not critical. The engine is seeded
// before the spawn, and one more draw in the spawn or in the hit ahead of the critical roll would
// shift the sequence and break the match.
TEST_F(MobTest, CriticalChanceIsATruncatedPercentOfTheFirstDraw) {
    Stats().damage = 1;
    Stats().criticalChance = 30.9f;
    Stats().criticalDamage = 2;
    const MobData row = Row(1, 0, 100000);
    int critical = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::Engine().Seed(seed);
        platform::Random script(seed);
        const bool expected = script.Range(0, 100) < 30;
        Mob* mob = SpawnMob(row);
        const float before = mob->CurHp();
        mob->AttackBy(player, 10, kSkill, player->Position(), 0, 0, 1);
        EXPECT_FLOAT_EQ(before - mob->CurHp(), expected ? 20 : 10) << seed;
        critical += expected;
        mob->Clear();
    }
    // Guards the loop itself: if all 40 seeds fell on the same side, a mob that ignored the chance
    // could pass.
    EXPECT_GT(critical, 0);
    EXPECT_LT(critical, 40);
}

// The two life steal stats use different units: lifeSteal is in percent and skillLifeSteal is a
// fraction. A hit of 20 heals 20 x 10% = 2 and 20 x 0.5 = 10, on top of the 20 hp left.
TEST_F(MobTest, SkillHitsHealByLifeStealAndHasteOnCritical) {
    Stats().damage = 1;
    Stats().criticalChance = 100;
    // A factor of 1 makes the hit critical without changing its damage, which keeps the healing
    // easy to work out.
    Stats().criticalDamage = 1;
    Stats().lifeSteal = 10;
    Stats().skillLifeSteal[kSkill] = 0.5f;
    // The first value is the chance in percent, so haste is certain here.
    Stats().skillCriticalHastes[kSkill] = {100, 1, 0.5f};
    player->AddCurHP(-80);
    Mob* mob = SpawnMob(Row(1, 0, 1000));
    mob->AttackBy(player, 20, kSkill, player->Position(), 0, 0, 1);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 20 + 2 + 10);
    EXPECT_TRUE(player->IsHaste());
}

// This overload takes finished damage. The attack rate of 3 must not be applied to it, so 50 stays
// 50.
TEST_F(MobTest, BuddyHitsTakeTheDamageUnchanged) {
    Stats().atkUpRate = 3;
    Mob* mob = SpawnMob(Row(1, 0, 1000));
    mob->AttackBy(50, false, 0, {}, 1);
    EXPECT_FLOAT_EQ(mob->CurHp(), 950);
}

// The hit asks for 1 s and a push of 2 units. At immunity 0.5 the stun lasts 1 x 0.5 s, the
// distance becomes 2 x 0.5 = 1, and the push takes 1 x 0.5 x 0.5 = 0.25 s, so the mob is already
// at its end point at the first check. Without immunity it has covered a quarter of the way by
// then.
TEST_F(MobTest, KnockbackImmunityScalesStunOnceAndKnockbackTimeTwice) {
    struct Case {
        float immune;
        bool stunnedAfterQuarter;
        bool stunnedAfterHalf;
        float xAfterQuarter;
        float xAtEnd;
    };
    const Case cases[] = {
        {0, true, true, 0.5f, 2},
        {0.5f, true, false, 1, 1},
        {1, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.immune);
        Mob* mob = SpawnMob(Row(1, c.immune, 1000));
        mob->transform().SetPosition({});
        // The hit comes from the left of the mob, so it is pushed along positive x.
        mob->AttackBy(player, 1, kSkill, {-1, 0, 0}, 1, 2, 1);
        Seconds(0.25f);
        EXPECT_EQ(mob->IsStun(), c.stunnedAfterQuarter);
        EXPECT_NEAR(mob->transform().Position().x, c.xAfterQuarter, 1e-4);
        Seconds(0.25f);
        EXPECT_EQ(mob->IsStun(), c.stunnedAfterHalf);
        Seconds(1);
        EXPECT_FALSE(mob->IsStun());
        EXPECT_NEAR(mob->transform().Position().x, c.xAtEnd, 1e-4);
        EXPECT_NEAR(mob->transform().Position().z, 0, 1e-4);
        mob->Clear();
    }
}

// The spawn multiplier of 2 gives 2000 hp, and 5% of that is 100 per tick. Ticks each 0.5 s over 2
// s make four, ending at 1600. The share is taken from the full hp, not from what is left, so the
// steps stay equal.
TEST_F(MobTest, BurnTicksAShareOfTheSpawnHpAndASecondBurnChangesNothing) {
    Stats().skillBurns[kSkill] = {100, 2, 0.05f, 0.5f};
    Mob* mob = SpawnMob(Row(1, 0, 1000), nullptr, 2);
    // No damage of its own, so the hp lost comes from the burn alone.
    mob->AttackBy(player, 0, kSkill, player->Position(), 0, 0, 1);
    ASSERT_TRUE(mob->IsBurn());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(mob->CurHp(), 1900);
    // If this stronger burn were accepted, the next check would find far less than 1800.
    mob->Burn(10, 0.25f, 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(mob->CurHp(), 1800);
    Seconds(1);
    EXPECT_FLOAT_EQ(mob->CurHp(), 1600);
    EXPECT_FALSE(mob->IsBurn());
    Seconds(1);
    EXPECT_FLOAT_EQ(mob->CurHp(), 1600);
}

// The speed factor is 1 - slow, held at 0, so 1.5 stops the mob instead of turning it round. The
// repeat must restart the timer without stacking: afterwards the speed is exactly the row's own
// again.
TEST_F(MobTest, SlowLowersTheSpeedNeverBelowZeroAndARepeatRestartsIt) {
    struct Case {
        float slow;
        float speedFactor;
    };
    for (const Case& c : {Case{0.5f, 0.5f}, Case{1, 0}, Case{1.5f, 0}}) {
        SCOPED_TRACE(c.slow);
        Stats().skillSlows[kSkill] = {100, 1, c.slow};
        const MobData row = Row(1, 0, 1000);
        Mob* mob = SpawnMob(row);
        auto* agent = mob->GetComponent<platform::NavMeshAgent>();
        mob->AttackBy(player, 0, kSkill, player->Position(), 0, 0, 1);
        EXPECT_FLOAT_EQ(agent->speed, c.speedFactor * row.MoveSpeed);
        Seconds(0.75f);
        mob->AttackBy(player, 0, kSkill, player->Position(), 0, 0, 1);
        Seconds(0.5f);
        // 1.25 s after the first slow, which lasts 1 s, but only 0.5 s after the second.
        EXPECT_TRUE(mob->IsSlow()) << "the second slow restarted the timer";
        Seconds(1);
        EXPECT_FALSE(mob->IsSlow());
        EXPECT_FLOAT_EQ(agent->speed, row.MoveSpeed);
        mob->Clear();
    }
}

// Follows one full turn of the two-row cycle. The checks sit at 3 and 3.5 s for the first skill,
// at 10.25 and 10.75 s for the second, and at 16.5 and 17 s for the first again.
TEST_F(MobTest, SkillCycleFiresItsRowsInIdOrderAfterTheStartWait) {
    Mob* mob = SpawnMob(MobRow(11), player, 1, 1, "elite");
    Seconds(3);
    RecordingMobSkill* poison = MobSkill(*mob, "SinglePlayMobSkillPoison");
    ASSERT_NE(poison, nullptr);
    EXPECT_TRUE(poison->fired.empty());
    Seconds(0.5f);
    EXPECT_EQ(poison->fired.size(), 1u);
    RecordingMobSkill* slowBall = MobSkill(*mob, "SinglePlayMobSkillSlowBall");
    ASSERT_NE(slowBall, nullptr);
    Seconds(6.75f);
    EXPECT_TRUE(slowBall->fired.empty());
    Seconds(0.5f);
    EXPECT_EQ(slowBall->fired.size(), 1u) << "7 s after the first";
    Seconds(5.75f);
    EXPECT_EQ(poison->fired.size(), 1u);
    Seconds(0.5f);
    EXPECT_EQ(poison->fired.size(), 2u) << "6 s after the second";
    // The skill object is set up once and reused for its later shots.
    EXPECT_EQ(poison->inits, 1);
    EXPECT_GT(slowBall->procs, 0);
}

// The first skill is normally due between 3 and 3.5 s, and a stun of 2 s moves it to between 5 and
// 5.5 s. Only the cycle waits; skills that are already out are still updated.
TEST_F(MobTest, AStunDelaysTheSkillCycleByItsLength) {
    Mob* mob = SpawnMob(MobRow(11), player, 1, 1, "elite");
    mob->Stun(2);
    Seconds(5);
    RecordingMobSkill* poison = MobSkill(*mob, "SinglePlayMobSkillPoison");
    EXPECT_TRUE(poison->fired.empty());
    EXPECT_GT(poison->procs, 0) << "skills are stepped while stunned";
    Seconds(0.5f);
    EXPECT_EQ(poison->fired.size(), 1u);
}

// On death the skill objects pass from the mob to the manager instead of being cleared, in cycle
// order, so that what they left on the field can finish.
TEST_F(MobTest, DeathHandsTheSkillsToTheRunCallsBackOnceAndReturnsToThePool) {
    Mob* mob = SpawnMob(MobRow(11), player, 1, 1, "elite");
    Seconds(3.5f);
    RecordingMobSkill* poison = MobSkill(*mob, "SinglePlayMobSkillPoison");
    RecordingMobSkill* slowBall = MobSkill(*mob, "SinglePlayMobSkillSlowBall");
    int deaths = 0;
    mob->dieCallback.AddListener([&deaths, mob](Mob* dead) { deaths += dead == mob; });

    mob->AttackBy(1e6f, false, 0, {}, 1);
    EXPECT_TRUE(mob->IsDie());
    EXPECT_TRUE(mob->Skills().empty());
    EXPECT_EQ(manager->singlePlayDieMobSkills, (std::vector<SinglePlayMobSkill*>{poison, slowBall}));
    // A dead mob must ignore further hits and Suicide; otherwise the death would be reported
    // again.
    mob->AttackBy(1e6f, false, 0, {}, 1);
    mob->Suicide();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(mob->dieCallback.ListenerCount(), 0);
    EXPECT_EQ(poison->clears, 0) << "hazards on the field run on";

    Seconds(mob->deathReturnTime + 0.25f);
    EXPECT_FALSE(mob->gameObject().ActiveSelf());
    // Taking from the pool hands back this very object, which shows that it was returned and not
    // merely switched off.
    EXPECT_EQ(ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob"), &mob->gameObject());
}

// There are two ways back to the pool: an event at the end of the "die" animation and a timer of
// deathReturnTime. The duration check makes sure that the animation ends well before the timer, so
// the return seen here can only come from the event.
TEST_F(MobTest, TheBodyIsItsTemplatesSkeletonAndTheEndOfDieReturnsBoth) {
    const MobData& row = MobRow(1);
    Mob* mob = SpawnMob(row, player);
    platform::GameObject* body = mob->GoSkeleton();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().Parent(), &mob->transform());
    auto* skeleton = body->GetComponent<platform::SkeletonAnimation>();
    ASSERT_NE(skeleton->Data(), nullptr);
    EXPECT_EQ(skeleton->Data()->Name(), row.TemplateKey + "_SkeletonData");
    const platform::SkeletonAnimationData* die = skeleton->Data()->FindAnimation("die");
    ASSERT_NE(die, nullptr);
    ASSERT_LT(die->duration + 0.25f, mob->deathReturnTime) << "the event comes before the fallback";

    mob->AttackBy(1e6f, false, 0, {}, 1);
    EXPECT_EQ(body->GetComponent<platform::Animator>()->CurrentState(), "die");
    Seconds(die->duration + 0.25f);
    EXPECT_FALSE(mob->gameObject().ActiveSelf()) << "the \"Destroy\" event returned it";
    EXPECT_EQ(ObjectPoolManager::Instance().Get("Skeleton", row.TemplateKey), body);
    EXPECT_EQ(ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob"), &mob->gameObject());
}

// Clearing is not a death: the skills are ended on the spot rather than handed to the manager, and
// a second call must do nothing.
TEST_F(MobTest, ClearingALivingMobEndsItsSkillsAndParksIt) {
    Mob* mob = SpawnMob(MobRow(11), player, 1, 1, "elite");
    Seconds(3.5f);
    RecordingMobSkill* poison = MobSkill(*mob, "SinglePlayMobSkillPoison");
    mob->Clear();
    mob->Clear();
    EXPECT_EQ(poison->clears, 1);
    EXPECT_FALSE(mob->gameObject().ActiveSelf());
    EXPECT_TRUE(manager->singlePlayDieMobSkills.empty());
}

// Two sources of harm run side by side. The missile needs two attacks, one to prepare it and one
// to fire, while the body hurts on first contact and again after its interval, in the same half
// second as the shot.
TEST_F(MobTest, APlayerWalkingIntoAMissileMobIsHurtByContactWhileTheMissileIsPreparedThenFired) {
    MobData row = MobRow(5);
    row.AtkSpeed = 1;
    Mob* mob = SpawnMob(row, player);
    const std::string missile = row.Missile;
    player->SetPosition(mob->transform().Position() + Vector3{0.1f, 0, 0});
    Seconds(0.5f);
    RecordingMobSkill* skill = MobSkill(*mob, missile);
    ASSERT_NE(skill, nullptr) << "the first attack prepares the missile";
    EXPECT_TRUE(skill->fired.empty());
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - MobRow(5).Atk) << "the first contact hits at once";
    Seconds(1);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - MobRow(5).Atk);
    Seconds(0.5f);
    EXPECT_EQ(skill->fired.size(), 1u) << "the second attack fires it";
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - 2 * MobRow(5).Atk);

    player->SetPosition({-20, 0, 0});
    Seconds(3);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - 2 * MobRow(5).Atk) << "no contact, no hit";
}

// Touching mob 5 costs 5 hp at once and again between 1.25 and 1.5 s later. Mob 1 has neither
// missile nor skills, so its touch costs nothing and it relies on its attack range.
TEST_F(MobTest, BodyContactHurtsOnlyMobsWithMissileOrSkillsOncePerInterval) {
    struct Case {
        int mobId;
        float lossAtOnce;
    };
    for (const Case& c : {Case{5, 5}, Case{1, 0}}) {
        SCOPED_TRACE(c.mobId);
        // Undoes the previous case's loss. Healing stops at the full 100.
        player->AddCurHP(100);
        // Far off and following nobody, so only the contact can hurt.
        Mob* mob = SpawnMob(MobRow(c.mobId));
        mob->transform().SetPosition({20, 0, 0});
        Touch(*mob, "Body", *player);
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - c.lossAtOnce);
        Seconds(1);
        EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - c.lossAtOnce) << "not again within the interval";
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - 2 * c.lossAtOnce);
        mob->Clear();
    }
}

// The attack multiplier of 2 doubles each hit. After the first one the mob waits for its attack
// delay: nothing more by 1.25 s after the player steps into range, and the second hit by 1.75 s.
TEST_F(MobTest, MeleeMobHitsThePlayerInItsRangeByItsAttackSpeed) {
    MobData row = MobRow(1);
    row.AtkSpeed = 1;
    Mob* mob = SpawnMob(row, player, 1, 2);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100) << "nobody in range";
    player->SetPosition(mob->transform().Position() + Vector3{0.1f, 0, 0});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - 2 * row.Atk);
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - 2 * row.Atk) << "the attack delay runs";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - 4 * row.Atk);
}

// The gauge gets a ratio, not hp: losing a quarter of the health shows 0.75. The fake counts a
// return only for the gauge it handed out, so this also checks that the boss gives back the right
// one.
TEST_F(MobTest, BossShowsItsHpOnATopBarGaugeAndGivesItBackAtDeath) {
    FakeTopBar top;
    top.Bind();
    Mob* boss = SpawnMob(MobRow(13), player, 2, 1, "boss");
    EXPECT_EQ(top.barsTaken, 1);
    EXPECT_FLOAT_EQ(top.bar.gauge, 1);
    boss->AttackBy(boss->GetHealth() / 4, false, 0, {}, 1);
    EXPECT_FLOAT_EQ(top.bar.gauge, 0.75f);
    boss->AttackBy(boss->GetHealth(), false, 0, {}, 1);
    EXPECT_EQ(top.barsReturned, 1);

    SpawnMob(MobRow(1), player);
    EXPECT_EQ(top.barsTaken, 1) << "other kinds have no top bar gauge";
}

TEST_F(MobTest, HitsShowTheirNumberOverTheMobUnlessTheSettingIsOff) {
    struct Case {
        const char* name;
        int setting;
        float damage;
        const char* shown;  // none when empty
    };
    const Case cases[] = {
        {"a hit", 1, 50, "50"},
        {"the setting off", 0, 50, ""},
        {"no damage", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, so a number left from the case before cannot be found by the
        // search.
        manager->damageCanvas =
            &platform::GameObject::Create(std::string("DamageCanvas ") + c.name)->transform();
        MyPlayerPrefs::SetInt("DamageText", c.setting);
        Mob* mob = SpawnMob(Row(1, 0, 1000));
        mob->AttackBy(c.damage, false, 0, {}, 1);
        std::string shown;
        for (SinglePlayDamage* number :
             manager->damageCanvas->gameObject().GetComponentsInChildren<SinglePlayDamage>())
            if (number->gameObject().ActiveInHierarchy() && number->textDamage.Get())
                shown = number->textDamage.Get()->text;
        EXPECT_EQ(shown, c.shown);
        mob->Clear();
    }
}

// The marker is fetched while the boss lives, because the boss drops its own pointer at death; the
// saved one still shows that the marker was switched off.
TEST_F(MobTest, ABossIsMarkedAtTheScreenEdgeUntilItDies) {
    manager->damageCanvas = &platform::GameObject::Create("DamageCanvas")->transform();
    Mob* boss = SpawnMob(MobRow(13), player, 1, 1, "boss");
    ASSERT_NE(boss->bossMarker, nullptr);
    auto* marker = boss->bossMarker->GetComponent<RecordingIndicator>();
    EXPECT_EQ(marker->target, &boss->transform());
    EXPECT_EQ(marker->canvas, manager->damageCanvas);
    EXPECT_EQ(boss->bossMarker->transform().Parent(), manager->damageCanvas);
    boss->AttackBy(boss->GetHealth() + 1, false, 0, {}, 1);
    EXPECT_EQ(boss->bossMarker, nullptr);
    EXPECT_FALSE(marker->gameObject().ActiveSelf()) << "back in its pool";

    Mob* normal = SpawnMob(MobRow(1), player);
    EXPECT_EQ(normal->bossMarker, nullptr) << "only bosses are marked";
}

// Both calls take over the mob's movement for a while. Arriving leads to random movement, and a
// stop returns to the state before it. The last wait shows that the resume callback is not called
// a second time.
TEST_F(MobTest, ForcedMovesCallBackOnceOnArrivalAndOnResume) {
    Mob* mob = SpawnMob(MobRow(1), player);
    mob->transform().SetPosition({});
    int arrived = 0;
    mob->SetMoveDestination({0.5f, 0, 0}, [&arrived] { ++arrived; });
    Seconds(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(mob->GetMoveState(), Mob::MoveState::MoveRandom);

    int resumed = 0;
    mob->StopMoving(1, [&resumed] { ++resumed; });
    EXPECT_EQ(mob->GetMoveState(), Mob::MoveState::Idle);
    Seconds(1);
    EXPECT_EQ(resumed, 0);
    Seconds(0.5f);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(mob->GetMoveState(), Mob::MoveState::MoveRandom) << "the state before the stop";
    Seconds(1);
    EXPECT_EQ(resumed, 1);
}

// Loads the first life with knockback, stun, burn and a stopped animation, then kills it. The next
// spawn gets the same object, so whatever the reset forgets would show here, including the old
// skills and the hp of the former row.
TEST_F(MobTest, APooledMobStartsItsNextLifeAfresh) {
    Mob* first = SpawnMob(MobRow(11), player, 1, 1, "elite");
    first->KnockBack({3, 0, 0}, 5);
    first->Stun(5);
    first->Burn(10, 1, 0.01f);
    first->StopAnimation();
    first->AttackBy(first->GetHealth() + 1, false, 0, {}, 1);
    first->Destroy();
    first->Destroy();

    Mob* again = SpawnMob(MobRow(1), player, 3);
    ASSERT_EQ(again, first);
    EXPECT_FALSE(again->IsDie());
    EXPECT_FALSE(again->IsStun());
    EXPECT_FALSE(again->IsBurn());
    EXPECT_FLOAT_EQ(again->CurHp(), 3.0f * MobRow(1).Hp);
    EXPECT_TRUE(again->Skills().empty());
    EXPECT_FALSE(again->GetComponent<platform::Rigidbody>()->isKinematic) << "its body moves again";
    // The object is in use again, so the pool must have another one to give. Had the second
    // Destroy returned it too, it would come out here while still alive.
    EXPECT_NE(ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayMob"), &again->gameObject())
        << "returned once for two destroys";
}

// The melee mob hurts through its attack range, the missile mob at once through its body.
TEST_F(MobTest, AMobTakenBackFromThePoolHurtsAPlayerStandingInItsReachAgain) {
    for (const int id : {1, 5}) {
        SCOPED_TRACE(id);
        MobData row = MobRow(id);
        row.AtkSpeed = 1;
        Mob* first = SpawnMob(row, player);
        player->SetPosition(first->transform().Position() + Vector3{0.1f, 0, 0});
        Seconds(0.5f);
        ASSERT_FLOAT_EQ(player->GetCurHp(), 100 - row.Atk);
        // The player is still in reach when the mob goes, so contact or attack delay left from
        // this life could spoil the next one. Exactly one hit within half a second is expected
        // both times.
        first->Destroy();
        Seconds(0.5f);

        player->AddCurHP(100);
        Mob* again = SpawnMob(row, player);
        ASSERT_EQ(again, first);
        player->SetPosition(again->transform().Position() + Vector3{0.1f, 0, 0});
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - row.Atk);
        again->Destroy();
        player->AddCurHP(100);
    }
}

// Repeats the cycle with one skill template absent, using the same mob as the tests above.
class MissingMobSkillTemplateTest : public MobTest {
protected:
    std::set<std::string> MissingTemplates() const override { return {"SinglePlayMobSkillSlowBall"}; }
};

TEST_F(MissingMobSkillTemplateTest, ACycleRowWithoutItsTemplateIsSkipped) {
    Mob* mob = SpawnMob(MobRow(11), player, 1, 1, "elite");
    Seconds(17);
    RecordingMobSkill* poison = MobSkill(*mob, "SinglePlayMobSkillPoison");
    ASSERT_NE(poison, nullptr);
    // The full cycle has also fired this skill twice by 17 s, so the skipped row does not hold up
    // the others, and it leaves no empty entry in the skill map.
    EXPECT_EQ(poison->fired.size(), 2u);
    EXPECT_EQ(mob->Skills().size(), 1u);
}

}  // namespace
}  // namespace tqv::test
