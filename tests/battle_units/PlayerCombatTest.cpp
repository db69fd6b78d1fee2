/*
 * Drives a spawned SinglePlayer through combat in simulated time: target choice, hits, knockback,
 * stun, invincibility charges, death, revival, regeneration and haste. Tests set the shared
 * Stats() and the manager's lists and flags, spawn the player, act on it, advance the clock with
 * Seconds or Engine::Step, then read its state. Stats and manager flags are mostly set before
 * SpawnPlayer, so the unit starts under them. Several checks straddle a timer, looking shortly
 * before and after it runs out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "UnitFixture.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/Animator.h"
#include "platform/Skeleton.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class PlayerCombatTest : public UnitFixture {
protected:
    // Targets are searched in the manager's lists, so a box is only a candidate once its component
    // is in goldBoxs; creating the object alone is not enough.
    platform::Transform* GoldBox(const std::string& name, Vector3 at) {
        auto* object = platform::GameObject::Create(name);
        object->transform().SetPosition(at);
        manager->goldBoxs.push_back(object->AddComponent<SinglePlayGoldBox>());
        return &object->transform();
    }
    // A listed mob that is only a body in the world.
    platform::Transform* PlainMob(const std::string& name, Vector3 at, bool dead = false) {
        auto* object = platform::GameObject::Create(name);
        object->transform().SetPosition(at);
        auto* mob = object->AddComponent<Mob>();
        mob->isDie = dead;
        manager->singlePlayMobs.push_back(mob);
        return &object->transform();
    }
};

struct TargetCase {
    const char* name;
    float angle;
    float minRange;  // below 0: the three-argument form
    float range;
    bool isAscending;
    const char* expected;  // none when empty
};

// Distances from the player are 1 for mobNear, 3 for box and mobTie, 5 for mobDead and 9 for
// mobFar. With a minimum of 2.5 mobNear drops out, and box wins the tie at 3. In the last case a
// 10 degree cone from 4.5 to 10 holds only mobDead, since mobFar stands 90 degrees to the side, so
// nothing is found.
TEST_F(PlayerCombatTest, TargetsAreChosenByListDistanceAndFacing) {
    const TargetCase cases[] = {
        {"nearest first", 360, -1, 10, true, "mobNear"},
        {"farthest first", 360, -1, 10, false, "mobFar"},
        {"out of range", 360, -1, 0.5f, true, ""},
        {"the minimum range skips the near ones", 360, 2.5f, 10, true, "box"},
        {"a narrow cone skips what lies behind", 60, -1, 10, true, "box"},
        {"a cone wider than 180 accepts what lies behind", 181, -1, 10, true, "mobNear"},
        {"the dead mob is never a target", 10, 4.5f, 10, true, ""},
    };
    SinglePlayer* player = SpawnPlayer({});
    // The cone is measured from the last move direction. Facing +x puts box and mobDead straight
    // ahead, mobNear exactly 180 degrees behind and mobTie at 90 degrees, which is why 181 admits
    // mobNear and 60 leaves just box.
    player->prevMoveDir = {1, 0, 0};
    PlainMob("mobNear", {-1, 0, 0});
    GoldBox("box", {3, 0, 0});
    PlainMob("mobTie", {0, 0, 3});
    PlainMob("mobFar", {0, 0, -9});
    PlainMob("mobDead", {5, 0, 0}, true);
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Transform* found = c.minRange < 0
                                         ? player->GetTarget(c.angle, c.range, c.isAscending)
                                         : player->GetTarget(c.angle, c.minRange, c.range, c.isAscending);
        EXPECT_EQ(found ? found->gameObject().Name() : std::string(), c.expected);
    }
}

TEST_F(PlayerCombatTest, EqualDistancesKeepGoldBoxesBeforeMobs) {
    SinglePlayer* player = SpawnPlayer({});
    // The mob is registered first and both stand 4 away, so neither creation order nor distance
    // can explain the box being chosen.
    PlainMob("mob", {0, 0, 4});
    GoldBox("box", {4, 0, 0});
    platform::Transform* found = player->GetTarget(360, 10, true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().Name(), "box");
}

struct HitCase {
    const char* name;
    float damage;
    float defenseRate;
    float stunTime;
    float lost;
    bool stunned;
    bool knockedBack;
};

// Damage is cut by the defense rate: 30 at 0.2 loses 30 * 0.8 = 24 and leaves 76 of 100. Stun and
// knockback hang on the stun time, not on the loss, so a hit of 0 damage with 0.5 s still causes
// both, while a knock distance of 2 without stun time moves nothing.
TEST_F(PlayerCombatTest, HitsLoseHpAfterDefenseAndStunWithKnockback) {
    const HitCase cases[] = {
        {"defense rate takes its share", 30, 0.2f, 0, 24, false, false},
        {"a stun brings a knockback", 10, 0, 0.5f, 10, true, true},
        {"nothing lost still stuns", 0, 0.5f, 0.5f, 0, true, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stats().InDefenseRate = c.defenseRate;
        SinglePlayer* player = SpawnPlayer({});
        player->AttackBy(c.damage, player->Position() + Vector3{1, 0, 0}, c.stunTime, 2);
        EXPECT_FLOAT_EQ(player->GetCurHp(), 100 - c.lost);
        EXPECT_EQ(player->IsStun(), c.stunned);
        EXPECT_EQ(player->IsKnockback(), c.knockedBack);
        // Goes back to the pool so that the next case spawns its own player with full hp and no
        // leftover stun.
        ObjectPoolManager::Instance().Return("SinglePlayer", &player->gameObject());
    }
}

TEST_F(PlayerCombatTest, KnockbackSlidesAwayFromTheHitAndStunEnds) {
    SinglePlayer* player = SpawnPlayer({});
    // The hit comes from x = 1 and the player stands at the origin, so it is pushed along -x by
    // the full distance of 2. The slide adds up over many steps, hence the tolerance below.
    player->AttackBy(1, {1, 0, 0}, 0.5f, 2);
    Seconds(1);
    EXPECT_NEAR(player->Position().x, -2, 1e-4);
    EXPECT_FALSE(player->IsStun());
    EXPECT_FALSE(player->IsKnockback());
}

TEST_F(PlayerCombatTest, InvincibilityChargesAreSpentBeforeDeath) {
    // Two charges lasting 3 s and 5 s, used in list order. A lethal hit with a charge left stops
    // at 1 hp and starts that charge's invincibility; the third lethal hit finds none and kills.
    Stats().Invincible = {3, 5};
    SinglePlayer* player = SpawnPlayer({});
    player->AttackBy(500, {}, 0, 0);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 1);
    EXPECT_TRUE(player->IsInvincible());
    player->AttackBy(500, {}, 0, 0);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 1) << "no hit lands while invincible";
    Seconds(3);
    EXPECT_FALSE(player->IsInvincible());
    player->AttackBy(500, {}, 0, 0);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 1);
    Seconds(4.5f);
    EXPECT_TRUE(player->IsInvincible()) << "the second charge lasts 5 s";
    // Brings the wait to 4.5 + 0.75 = 5.25 s, just past the second charge's 5 s.
    Seconds(0.75f);
    player->AttackBy(500, {}, 0, 0);
    EXPECT_TRUE(player->IsDie());
    // Negative damage would raise the hp if it were applied, so an hp of 0 shows that the hit was
    // ignored altogether.
    player->AttackBy(-50, {}, 0, 0);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 0) << "a dead unit takes no hit";
}

TEST_F(PlayerCombatTest, HitsAfterTheRunEndedChangeNothing) {
    SinglePlayer* player = SpawnPlayer({});
    manager->isGameEnd = true;
    // Carries damage, stun time and knock distance at once, so one ignored call covers hp as well
    // as stun.
    player->AttackBy(50, {}, 1, 1);
    player->AddExp(1000);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100);
    EXPECT_FALSE(player->IsStun());
    EXPECT_EQ(player->GetLevel(), 1);
}

TEST_F(PlayerCombatTest, AttackBeatWaitsForATargetThenActivatesBaseSkills) {
    SinglePlayer* player = SpawnPlayer({{1, 1}, {2, 1}});
    ASSERT_NE(player->basePlayerSkill, nullptr);
    auto* animator = player->GoSkeleton()->GetComponent<platform::Animator>();
    Seconds(1);
    EXPECT_NE(animator->CurrentState(), "attack");
    EXPECT_TRUE(player->canAtk);

    // The beat stays ready while there is no target, so the attack starts within one 0.1 s step of
    // the mob's arrival instead of after a further interval.
    PlainMob("mob", {3, 0, 0});
    platform::Engine::Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_FALSE(player->canAtk);
    EXPECT_EQ(Recording(player->GetPlayerSkill(1))->actives, 0)
        << "the blow lands with the animation's event";
    // Reaches at most 0.25 s into the attack, enough for the animation event. That event activates
    // the base skill 1 only; skill 2 is merely stepped, which its procs show.
    platform::Engine::Step(0.15f);
    EXPECT_EQ(Recording(player->GetPlayerSkill(1))->actives, 1);
    EXPECT_EQ(Recording(player->GetPlayerSkill(2))->actives, 0);
    EXPECT_GT(Recording(player->GetPlayerSkill(2))->procs, 0) << "every active skill is stepped";
}

TEST_F(PlayerCombatTest, TheBodyIsTheHumanSkeletonDressedByTheDefaultSkin) {
    SinglePlayer* player = SpawnPlayer({});
    platform::GameObject* body = player->GoSkeleton();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(&body->transform().Parent()->gameObject(), &player->gameObject());
    auto* skeleton = body->GetComponent<platform::SkeletonAnimation>();
    ASSERT_NE(skeleton->Data(), nullptr);
    EXPECT_EQ(skeleton->Data()->Name(), PlayerSkinComposer::SkeletonDataAsset);
    EXPECT_FALSE(skeleton->SlotAttachments().empty());
    EXPECT_EQ(body->GetComponent<platform::Animator>()->CurrentState(), "idle");

    // Init replaces the skeleton object, so a pointer taken from GoSkeleton before it must be
    // fetched again.
    player->Init(manager, nullptr);
    EXPECT_NE(player->GoSkeleton(), body) << "a new run builds a new body";
    EXPECT_EQ(player->GoSkeleton()->transform().Parent(), &player->transform());
}

TEST_F(PlayerCombatTest, FacingFollowsTheMoveAndStunKeepsTheLastDirection) {
    SinglePlayer* player = SpawnPlayer({});
    // Taken as an absolute value because the sign of the x scale carries the facing: negative
    // towards +x, positive towards -x. A sideways part as small as -0.05 does not flip it.
    const float magnitude = std::fabs(player->skeletonObject->transform().LocalScale().x);
    controller->dir = {1, 0, 0};
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(player->skeletonObject->transform().LocalScale().x, -magnitude);
    controller->dir = {-0.05f, 0, 1};
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(player->skeletonObject->transform().LocalScale().x, -magnitude)
        << "a slight sideways part";
    EXPECT_EQ(player->PrevMoveDir(), (Vector3{-0.05f, 0, 1}));

    // The stun lasts 1 s. At 0.5 s the new stick direction is still ignored; at 1.5 s it has taken
    // over and the body has turned.
    player->Stun(1);
    controller->dir = {-1, 0, 0};
    Seconds(0.5f);
    EXPECT_EQ(player->moveDir, (Vector3{-0.05f, 0, 1})) << "a stunned unit keeps its direction";
    Seconds(1);
    EXPECT_EQ(player->moveDir, (Vector3{-1, 0, 0}));
    EXPECT_FLOAT_EQ(player->skeletonObject->transform().LocalScale().x, magnitude);
}

TEST_F(PlayerCombatTest, RevivalHealsFullyUnderAWhileOfInvincibility) {
    SinglePlayer* player = SpawnPlayer({});
    Stats().revivalInvincibleTime = 2;
    player->AttackBy(500, {}, 0, 0);
    ASSERT_TRUE(player->IsDie());
    EXPECT_TRUE(manager->isGameEnd) << "without a revival to offer, the death ends the run";
    // As a run that offered the revival and had it taken.
    manager->isGameEnd = false;
    // The flag has to be down before this point: hits are ignored once isGameEnd is set, so the
    // closing hit of 30 would not land and the invincibility check would prove nothing.
    player->Revive();
    EXPECT_FALSE(player->IsDie());
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100);
    player->AttackBy(500, {}, 0, 0);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 100);
    Seconds(2);
    player->AttackBy(30, {}, 0, 0);
    EXPECT_FLOAT_EQ(player->GetCurHp(), 70);
}

TEST_F(PlayerCombatTest, HpRegeneratesEachTickBelowTheMaximumUnlessTheStageIsClear) {
    struct Case {
        bool stageClear;
        float hpAfterTwoTicks;
    };
    // Each tick of 1 s restores a tenth of the 100 maximum: 50 + 2 * 10 = 70. Twelve ticks would
    // reach 170 without the cap, which the later check rules out. With the stage clear the hp
    // stays at 50.
    Stats().InHealthRegen = 0.1f;
    Stats().healthRegenTime = 1;
    for (const Case& c : {Case{false, 70}, Case{true, 50}}) {
        SCOPED_TRACE(c.stageClear);
        manager->isStageClear = c.stageClear;
        SinglePlayer* player = SpawnPlayer({});
        player->AddCurHP(-50);
        Seconds(2);
        EXPECT_FLOAT_EQ(player->GetCurHp(), c.hpAfterTwoTicks);
        Seconds(10);
        EXPECT_LE(player->GetCurHp(), 100);
        ObjectPoolManager::Instance().Return("SinglePlayer", &player->gameObject());
    }
}

TEST_F(PlayerCombatTest, HasteAddsSpeedBonusAndTakesBackWhatItAdded) {
    SinglePlayer* player = SpawnPlayer({});
    Stats().InSpeed = 0.25f;
    player->Haste(1, 0.5f);
    // Overlaps the first haste and adds nothing: the bonus stays 0.25 + 0.5 = 0.75 rather than
    // growing by 2. When the haste ends just the 0.5 is taken off, leaving the 0.25 that was there
    // before.
    player->Haste(1, 2);
    EXPECT_FLOAT_EQ(Stats().InSpeed, 0.75f);
    Seconds(1.25f);
    EXPECT_FLOAT_EQ(Stats().InSpeed, 0.25f);
}

}  // namespace
}  // namespace tqv::test
