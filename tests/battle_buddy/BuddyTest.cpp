// The buddy unit in a run of plain scene objects: its skill from the shipped rows, chain following,
// target choice, the attack cadence through its body's animation event and its skill levels.
#include <cmath>

#include "BattleBuddyFixture.h"
#include "battle/Buddy.h"
#include "battle/SinglePlaySkeletonEventListener.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Animator.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class BuddyTest : public BattleBuddyFixture {
protected:
    void SetUp() override {
        BattleBuddyFixture::SetUp();
        // SpawnBuddy reads player and adds to run->buddies, so the run has to exist before a test
        // body starts.
        MakeRun();
    }

    // A buddy of the "Buddy" template at the position, following the object (none: standing).
    Buddy* SpawnBuddy(const BuddyData& row, const Vector3& position, platform::GameObject* follow = nullptr,
                      int level = 1) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "Buddy");
        // An EXPECT followed by a return, since gtest's ASSERT macros only work in functions that
        // return void. A caller gets null when the template is missing.
        EXPECT_NE(object, nullptr);
        if (!object)
            return nullptr;
        // Placed before Init, so the buddy is already at its starting point when it is set up.
        object->transform().SetPosition(position);
        Buddy* buddy = object->GetComponent<Buddy>();
        buddy->Init(row, level, player, follow);
        run->buddies.push_back(buddy);
        return buddy;
    }
    // A copy of a shipped buddy row with other skill ids or attack speed.
    const BuddyData& Variant(int id, std::vector<int> skillIds, float attackSpeed = -1) {
        // Each copy has its own heap allocation, so references returned earlier stay valid when
        // the vector grows. The copies live as long as the test object, which covers the buddies
        // initialised from them.
        auto& row = *variants_.emplace_back(std::make_unique<BuddyData>(BuddyRow(id)));
        row.SkillIds = std::move(skillIds);
        // A negative speed means "keep the row's own", which leaves 0 usable as a real value.
        if (attackSpeed >= 0)
            row.AttackSpeed = attackSpeed;
        return row;
    }
    // Gives the first entry of the skill map, or null when the map is empty or the skill is not
    // the recording kind.
    static RecordingBuddySkill* Skill(const Buddy& buddy) {
        return buddy.skills.empty() ? nullptr
                                    : dynamic_cast<RecordingBuddySkill*>(buddy.skills.begin()->second);
    }
    static int AttackTriggers(const Buddy& buddy) {
        const platform::GameObject* body = buddy.GoSkeleton();
        const auto* animator = body ? body->GetComponent<platform::Animator>() : nullptr;
        if (!animator)
            return 0;
        // Counts over the animator's whole trigger history, so the result is a running total and
        // not the number since the last call.
        int count = 0;
        for (const std::string& trigger : animator->TriggerHistory())
            count += trigger == "isAtk";
        return count;
    }

private:
    std::vector<std::unique_ptr<BuddyData>> variants_;
};

TEST_F(BuddyTest, OnlyTheFirstSkillIdOfTheRowBecomesTheSkill) {
    struct Case {
        std::vector<int> skillIds;
        int expected;  // 0: no skill
    };
    // The last case is the telling one: with {9999, 2} the first id has no row, and the buddy ends
    // up without a skill instead of moving on to 2. Likewise {1, 5} gives skill 1 and ignores 5.
    const Case cases[] = {{{4}, 4}, {{1, 5}, 1}, {{}, 0}, {{9999}, 0}, {{9999, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        platform::LogCapture log;
        Buddy* buddy = SpawnBuddy(Variant(1, c.skillIds), {0, 0, 0});
        if (c.expected == 0) {
            EXPECT_TRUE(buddy->skills.empty());
            // The attack speed reads 0 without a skill, although the row itself still holds one.
            EXPECT_EQ(buddy->GetAtkSpeed(), 0);
            continue;
        }
        ASSERT_EQ(buddy->skills.size(), 1u);
        RecordingBuddySkill* skill = Skill(*buddy);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(buddy->skills.begin()->first, c.expected);
        EXPECT_EQ(skill->Owner(), buddy);
        EXPECT_EQ(skill->Level(), 1);
        EXPECT_EQ(buddy->GetAtkSpeed(), BuddyRow(1).AttackSpeed);
    }
}

TEST_F(BuddyTest, MissingSkillRowIsLoggedAndTheBuddyOnlyFollows) {
    platform::LogCapture log;
    Buddy* buddy = SpawnBuddy(Variant(1, {9999}), {-2, 0, 0}, &player->gameObject());
    EXPECT_TRUE(log.Contains("BuddySkillData 9999"));
    // Half a unit from the buddy, so distance cannot be the reason why no attack comes.
    AddMob({-1.5f, 0, 0});
    Seconds(1);
    EXPECT_EQ(AttackTriggers(*buddy), 0);
    EXPECT_EQ(buddy->targetMob, nullptr);
    // The buddy started exactly 2 units from the player, so anything less shows that it still
    // follows.
    EXPECT_LT(Vector3::Distance(buddy->transform().Position(), {0, 0, 0}), 2.0f);
}

TEST_F(BuddyTest, EveryShippedBuddyGetsABodyThatRaisesItsAttack) {
    for (const BuddyData& row : DataManager::Instance()->Buddy().All()) {
        SCOPED_TRACE(row.Id);
        Buddy* buddy = SpawnBuddy(row, {0, 0, 0});
        ASSERT_NE(buddy->GoSkeleton(), nullptr);
        ASSERT_EQ(buddy->GoSkeleton()->transform().Parent(), &buddy->transform());
        auto* listener = buddy->GoSkeleton()->GetComponent<SinglePlaySkeletonEventListener>();
        ASSERT_NE(listener, nullptr);
        RecordingBuddySkill* skill = Skill(*buddy);
        ASSERT_NE(skill, nullptr);
        // Raises the animation event by hand. One activation shows that the listener on the body
        // is wired to this buddy's skill, without waiting for the animation to run.
        listener->PlayEffect();
        EXPECT_EQ(skill->actives, 1);
    }
}

TEST_F(BuddyTest, ChainClosesOnItsTargetsAndStopsAtTheKeepDistance) {
    player->transform().SetPosition({0, 0, 0});
    // An empty skill list takes fighting out of the test, so positions change through following
    // alone.
    const BuddyData& row = Variant(1, {});
    Buddy* first = SpawnBuddy(row, {-2, 0, 0}, &player->gameObject());
    Buddy* second = SpawnBuddy(row, {-4, 0, 0}, &first->gameObject());

    // At 0.02 s a frame, a speed of 6 covers 0.12 units, which puts the first buddy at x = -1.88.
    Frames(1);
    // 2 units behind: 2 x 3 = 6 units a second.
    EXPECT_NEAR(first->transform().Position().x, -2 + 6 * kDt, 1e-4f);
    EXPECT_EQ(first->prevMoveDir, (Vector3{1, 0, 0}));

    // Each frame closes 6% of the gap (at 3 x 0.02 s), so a buddy halts a little inside its keep
    // distance and stands there.
    Seconds(5);
    const float toPlayer = Vector3::Distance(first->transform().Position(), player->transform().Position());
    const float toFirst = Vector3::Distance(second->transform().Position(), first->transform().Position());
    EXPECT_LE(toPlayer, Buddy::kPlayerKeepDistance);
    // The last step starts from a gap just above the keep distance and closes 6% of it, so the
    // buddy cannot come to rest below 0.94 of that distance.
    EXPECT_GT(toPlayer, Buddy::kPlayerKeepDistance * 0.94f);
    EXPECT_LE(toFirst, Buddy::kBuddyKeepDistance);
    // A looser bound than for the first buddy, because the target of this one is itself moving
    // while the gap closes.
    EXPECT_GT(toFirst, Buddy::kBuddyKeepDistance * 0.9f);
    EXPECT_EQ(first->GetMoveDir(), Vector3::Zero());
    const Vector3 standing = second->transform().Position();
    Seconds(1);
    // Exact equality on purpose: a buddy inside its keep distance must not creep at all.
    EXPECT_EQ(second->transform().Position(), standing);

    // Both follow when the player moves on.
    player->transform().SetPosition({0, 0, 5});
    Seconds(5);
    EXPECT_LE(Vector3::Distance(first->transform().Position(), player->transform().Position()),
              Buddy::kPlayerKeepDistance);
    EXPECT_LE(Vector3::Distance(second->transform().Position(), first->transform().Position()),
              Buddy::kBuddyKeepDistance);
    // The first buddy follows the player and the second follows the first, so a z near the
    // player's 5 shows that the move was passed down the chain.
    EXPECT_GT(second->transform().Position().z, 3.0f);
}

TEST_F(BuddyTest, NothingMovesOrAttacksWhileThePlayerIsDeadOrTheRunPaused) {
    struct Case {
        const char* name;
        bool paused;
        bool dead;
    };
    const Case cases[] = {{"paused", true, false}, {"dead", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are set before the buddy is spawned, so it gets no frame in which it could
        // move or attack.
        run->isPause = c.paused;
        player->isDie = c.dead;
        AddMob({-1.5f, 0, 0});
        Buddy* buddy = SpawnBuddy(Variant(1, {4}), {-2, 0, 0}, &player->gameObject());
        Seconds(1);
        // The player is 2 units away and a mob half a unit away, so there is reason both to walk
        // and to attack; an unchanged position shows that the hold covers both.
        EXPECT_EQ(buddy->transform().Position(), (Vector3{-2, 0, 0}));
        EXPECT_EQ(AttackTriggers(*buddy), 0);
        EXPECT_EQ(Skill(*buddy)->procs, 0);

        run->isPause = false;
        player->isDie = false;
        Frames(1);
        // One frame after the hold is lifted the skill procs and the attack starts: the attack was
        // held back, not used up.
        EXPECT_EQ(Skill(*buddy)->procs, 1);
        EXPECT_EQ(AttackTriggers(*buddy), 1);
        // Leaves the next case with only the mob it adds itself.
        run->singlePlayMobs.clear();
    }
}

TEST_F(BuddyTest, TargetIsTheNearestLivingMobInFrontWithinTheSkillsRangeAndAngle) {
    // Skill 1: range 3.5, half-angle 60; the buddy stands at the origin facing -x.
    ASSERT_EQ(SkillRow(1).Range, 3.5f);
    ASSERT_EQ(SkillRow(1).Angle, 60.0f);
    struct Mobs {
        Vector3 position;
        bool dead;
    };
    struct Case {
        const char* name;
        std::vector<Mobs> mobs;
        int expected;  // index into mobs, -1: none
    };
    // Range is inclusive: 3.5 is taken and 3.6 is not. The mob at {-1, 0, 2} is only about 2.24
    // away, so its 63 degrees alone rule it out. In "nearest" the second mob wins with about 1.12
    // against 3 and 2, whatever its place in the list.
    const Case cases[] = {
        {"in front", {{{-2, 0, 0}, false}}, 0},
        {"behind", {{{2, 0, 0}, false}}, -1},
        {"out of range", {{{-3.6f, 0, 0}, false}}, -1},
        {"at the range", {{{-3.5f, 0, 0}, false}}, 0},
        {"inside the angle", {{{-2, 0, 1.4f}, false}}, 0},  // about 35 degrees
        {"outside the angle", {{{-1, 0, 2}, false}}, -1},   // about 63 degrees
        {"height is flattened", {{{-2, 1.5f, 0}, false}}, 0},
        {"dead skipped", {{{-1, 0, 0}, true}, {{-3, 0, 0}, false}}, 1},
        {"nearest", {{{-3, 0, 0}, false}, {{-1, 0, 0.5f}, false}, {{-2, 0, 0}, false}}, 1},
        {"none at all", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->singlePlayMobs.clear();
        std::vector<Mob*> mobs;
        // Dead mobs are added too, which keeps the indices of this vector equal to those in the
        // case table.
        for (const Mobs& m : c.mobs)
            mobs.push_back(AddMob(m.position, m.dead));
        Buddy* buddy = SpawnBuddy(Variant(1, {1}), {0, 0, 0});
        Frames(1);
        EXPECT_EQ(buddy->GetTarget(), c.expected < 0 ? nullptr : mobs[static_cast<std::size_t>(c.expected)]);
        EXPECT_EQ(AttackTriggers(*buddy), c.expected < 0 ? 0 : 1);
        // Starting an attack takes canAtk away; with no target it stays true, so the buddy is
        // ready as soon as a mob comes into reach.
        EXPECT_EQ(buddy->canAtk, c.expected < 0);
    }
}

TEST_F(BuddyTest, DestroyedTargetReadsNoneOnTheNextFrame) {
    Mob* mob = AddMob({-2, 0, 0});
    Buddy* buddy = SpawnBuddy(Variant(1, {4}), {0, 0, 0});
    Frames(1);
    ASSERT_EQ(buddy->GetTarget(), mob);
    // The list is emptied first so that a new search cannot find the mob; a null target then has
    // to come from the buddy letting go of the old one.
    run->singlePlayMobs.clear();
    platform::Destroy(&mob->gameObject());
    Frames(2);
    EXPECT_EQ(buddy->GetTarget(), nullptr);
}

TEST_F(BuddyTest, BodyFacesItsTargetElseItsWay) {
    struct Case {
        const char* name;
        std::vector<int> skillIds;
        Vector3 mob;       // none when the buddy has no skill
        Vector3 playerAt;  // followed when the buddy has no skill
        float scaleX;      // the body's x scale afterwards (1 at start)
    };
    // An x scale of 1 faces left and -1 faces right. A mob at x = 0 gives no side to turn to, so
    // the scale from the start has to remain.
    const Case cases[] = {
        {"target on the right", {4}, {2, 0, 0.5f}, {}, -1},
        {"target on the left", {4}, {-2, 0, 0}, {}, 1},
        {"straight ahead keeps the facing", {4}, {0, 0, -2}, {}, 1},
        {"walking right", {}, {}, {3, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->singlePlayMobs.clear();
        player->transform().SetPosition(c.playerAt);
        if (!c.skillIds.empty())
            AddMob(c.mob);
        // A buddy with a skill gets nothing to follow and one without a skill gets the player, so
        // each case has just one cause for its facing.
        Buddy* buddy = SpawnBuddy(Variant(1, c.skillIds), {0, 0, 0},
                                  c.skillIds.empty() ? &player->gameObject() : nullptr);
        Frames(2);
        EXPECT_EQ(buddy->GoSkeleton()->transform().LocalScale().x, c.scaleX);
        // Switched off so that this buddy takes no further part while the next case runs.
        buddy->gameObject().SetActive(false);
    }
}

// The same call switches the state on and off: the first plays the numbered emote, the second goes
// back to idle through a trigger, and the third starts an emote again.
TEST_F(BuddyTest, CinemaActionTogglesTheEmoteState) {
    Buddy* buddy = SpawnBuddy(Variant(1, {4}), {0, 0, 0});
    const auto* animator = buddy->GoSkeleton()->GetComponent<platform::Animator>();
    buddy->PlayCinemaAction(3);
    EXPECT_TRUE(buddy->isCinema);
    EXPECT_EQ(animator->LastPlayed()->state, "etc_3");
    buddy->PlayCinemaAction(3);
    EXPECT_FALSE(buddy->isCinema);
    EXPECT_EQ(animator->TriggerHistory().back(), "isIdle");
    buddy->PlayCinemaAction(5);
    EXPECT_EQ(animator->LastPlayed()->state, "etc_5");
}

TEST_F(BuddyTest, AttacksComeEveryAttackSpeedSecondsThroughTheAnimationEvent) {
    struct Case {
        float attackSpeed;
        float seconds;
        int attacks;
    };
    // An attack every attackSpeed seconds (plus a frame or two); each fires 0.2 s into its animation.
    const Case cases[] = {{1.23f, 3.0f, 3}, {0.51f, 2.6f, 5}, {2.1f, 2.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackSpeed);
        run->singlePlayMobs.clear();
        AddMob({-2, 0, 0});
        Buddy* buddy = SpawnBuddy(Variant(1, {4}, c.attackSpeed), {0, 0, 0});
        RecordingBuddySkill* skill = Skill(*buddy);

        // 0.1 s lies between the start of the attack and its event at 0.2 s, so the trigger has
        // been set while the skill has not fired.
        Seconds(0.1f);
        EXPECT_EQ(AttackTriggers(*buddy), 1);
        EXPECT_EQ(skill->actives, 0);  // the animation has not reached its event yet
        Seconds(c.seconds - 0.1f);
        // For 1.23 the attacks start near 0, 1.23 and 2.46; the third fires near 2.66 and a fourth
        // would start near 3.69, past the 3 s. For 0.51 a sixth would start at 2.55 plus a frame
        // or more for each of five waits, just past 2.6, so the margin there is small.
        EXPECT_EQ(skill->actives, c.attacks);
        // Equal totals mean that no attack is still waiting for its event when the time is up.
        EXPECT_EQ(AttackTriggers(*buddy), c.attacks);
        buddy->gameObject().SetActive(false);
    }
}

TEST_F(BuddyTest, SkillsRiseOneLevelAtEachLevelUp) {
    Buddy* buddy = SpawnBuddy(Variant(1, {4}), {0, 0, 0});
    RecordingBuddySkill* skill = Skill(*buddy);
    // Starting from level 1, these rounds lead to levels 2, 3 and 6.
    const int counts[] = {1, 1, 3};
    int expected = 1;
    for (int count : counts) {
        for (int i = 0; i < count; ++i)
            buddy->SkillLevelUp();
        expected += count;
        EXPECT_EQ(skill->Level(), expected);
        EXPECT_EQ(skill->resets, expected);  // Init's ResetSkill, then one per level
    }
    buddy->ClearSkill();
    // The same value that ClearProc leaves on a skill.
    EXPECT_EQ(skill->CurCooltime(), skill->Cooltime());

    // With an empty skill map both calls must simply do nothing and must not create an entry.
    Buddy* without = SpawnBuddy(Variant(1, {}), {0, 0, 0});
    without->SkillLevelUp();
    without->ClearSkill();
    EXPECT_TRUE(without->skills.empty());
}

TEST_F(BuddyTest, IdAndDamageComeFromTheRowAndLevel) {
    for (const BuddyData& row : DataManager::Instance()->Buddy().All()) {
        // Spawned at level 4, hence three steps of DamageAdd on top of the base damage.
        Buddy* buddy = SpawnBuddy(row, {0, 0, 0}, nullptr, 4);
        EXPECT_EQ(buddy->Id(), row.Id);
        EXPECT_FLOAT_EQ(buddy->Damage(), row.BaseDamage + row.DamageAdd * 3);
    }
}

}  // namespace
}  // namespace tqv::test
