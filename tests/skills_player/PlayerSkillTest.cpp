// The player skill base on the shipped skill tables: level rows, effective stats, the cooldown
// step driven by the engine's frames, level-ups and the kind tests.
#include <limits>

#include "PlayerSkillFixture.h"
#include "battle/PlayerSkill.h"
#include "platform/EngineLog.h"
#include "platform/Routine.h"

namespace tqv::test {
namespace {

constexpr int kFireball = 1;      // baseAttack, 5 levels
constexpr int kHeavyMissile = 2;  // attack, cooldown 3 s at level 1
constexpr int kHellFire = 31;     // baseAttack break-through, 1 level
constexpr int kHealth = 51;       // passive

// A cooldown skill that counts its firings and restarts its cooldown, as the cooldown launchers do;
// stepped by the engine like the character steps its skills.
class CooldownSkill : public PlayerSkill {
public:
    void Update() override { Proc(); }
    void MakeSkill() override {
        ++fired;
        // Proc leaves the restart to the skill. Without this line the elapsed time would stay past
        // the cooldown and the skill would fire on every step.
        curCooltime = 0;
    }
    float Elapsed() const { return curCooltime; }
    int fired = 0;
};

// A skill whose Active starts a routine that counts frames until stopped.
class VolleySkill : public PlayerSkill {
public:
    void Active() override { StartRoutine(Count()); }
    int frames = 0;

private:
    // Never ends by itself, so the count can only stop growing if something outside stops the
    // routine. It resumes once a frame.
    platform::Routine Count() {
        for (;;) {
            ++frames;
            co_await platform::WaitForFrame{};
        }
    }
};

class PlayerSkillTest : public PlayerSkillFixture {};

TEST_F(PlayerSkillTest, InitCopiesTheLevelRow) {
    struct Case {
        int skillId;
        int level;
        float damage, count, cooltime, size, range, duration, speed, angle;
    };
    const Case cases[] = {
        {kFireball, 1, 1, 1, 1, 1, 7, 1.2f, 10, 360},
        {kFireball, 3, 1.5f, 2, 0.9f, 1.1f, 7, 1.2f, 10, 360},
        {kHeavyMissile, 2, 3.75f, 1, 2.8f, 1.05f, 8, 1.5f, 0, 0},
    };
    for (const Case& c : cases) {
        // Packs skill and level into one number for the failure message: 13 is skill 1 at level 3.
        SCOPED_TRACE(c.skillId * 10 + c.level);
        auto* skill = MakeSkill<CooldownSkill>(c.skillId, c.level);
        ASSERT_NE(skill->GetSkillLevelData(), nullptr);
        EXPECT_EQ(skill->GetSkillLevelData()->Level, c.level);
        EXPECT_EQ(skill->GetSkillData()->Id, c.skillId);
        EXPECT_EQ(skill->Owner(), player_);
        EXPECT_FLOAT_EQ(skill->Damage(), c.damage);
        EXPECT_FLOAT_EQ(skill->Count(), c.count);
        EXPECT_FLOAT_EQ(skill->Cooltime(), c.cooltime);
        EXPECT_FLOAT_EQ(skill->Size(), c.size);
        EXPECT_FLOAT_EQ(skill->Range(), c.range);
        EXPECT_FLOAT_EQ(skill->Duration(), c.duration);
        EXPECT_FLOAT_EQ(skill->Angle(), skill->GetSkillLevelData()->Angle);
        EXPECT_FLOAT_EQ(skill->Stun(), skill->GetSkillLevelData()->StunTime);
        EXPECT_FLOAT_EQ(skill->Knockback(), skill->GetSkillLevelData()->KnockbackDistance);
        // Init sets the elapsed time to the largest float, so a fresh skill is ready on its first
        // step whatever its cooldown is.
        EXPECT_FLOAT_EQ(skill->Elapsed(), std::numeric_limits<float>::max());
    }
}

// The run-wide, in-run and per-skill factors mostly differ from each other and none is neutral, so
// leaving one out changes the result.
TEST_F(PlayerSkillTest, EffectiveStatsCombineRunWideInRunAndPerSkillFactors) {
    StatManager& stats = Stats();
    stats.skillDamageUpRates[kHeavyMissile] = 1.5f;
    stats.skillCountUps[kHeavyMissile] = 2;
    stats.skillCooltimeDownRates[kHeavyMissile] = 0.5f;
    stats.skillSizeUpRates[kHeavyMissile] = 2;
    stats.skillKnockbackUps[kHeavyMissile] = 0.5f;
    stats.skillRangeUps[kHeavyMissile] = 2;
    stats.cooltimeRate = 0.8f;
    stats.InCooltimeRate = 0.9f;
    stats.skillSizeRate = 1.1f;
    stats.InSkillSizeRate = 1.2f;
    stats.ccDurationRate = 2;
    stats.InCCDurationRate = 1.5f;
    stats.knockbackRate = 2;
    stats.InKnockbackRate = 1.5f;
    stats.rangeRate = 1.25f;
    stats.InRangeRate = 2;
    stats.durationRate = 1.5f;
    // Level 3 of the heavy missile: damage 4.5, count 2, cooldown 2.6, size 1.1, stun 0.2,
    // knockback 0.5, range 8, duration 1.5.
    auto* skill = MakeSkill<CooldownSkill>(kHeavyMissile, 3);
    EXPECT_FLOAT_EQ(skill->Damage(), 4.5f * 1.5f);
    EXPECT_FLOAT_EQ(skill->Count(), 2 + 2);
    // All three cooldown factors multiply: 2.6 * 0.8 * 0.9 * 0.5 = 0.936 s.
    EXPECT_FLOAT_EQ(skill->Cooltime(), 2.6f * 0.8f * 0.9f * 0.5f);
    EXPECT_FLOAT_EQ(skill->Size(), 1.1f * 1.1f * 1.2f * 2);
    EXPECT_FLOAT_EQ(skill->Stun(), 0.2f * 2 * 1.5f);
    // The per-skill knockback is a distance added to the row's value before the rates apply: (0.5
    // + 0.5) * 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(skill->Knockback(), (0.5f + 0.5f) * 2 * 1.5f);
    // Range follows the same order: (8 + 2) * 1.25 * 2 = 25. Adding the 2 after the rates would
    // give 22.
    EXPECT_FLOAT_EQ(skill->Range(), (8 + 2) * 1.25f * 2);
    EXPECT_FLOAT_EQ(skill->Duration(), 1.5f * 1.5f);

    // Another skill without entries in the per-skill tables reads them as neutral, not as zero.
    auto* fireball = MakeSkill<CooldownSkill>(kFireball, 1);
    // A missing entry must read as a factor of 1 for rates and as 0 for additions. The cooldown
    // below still gets the two shared factors, 0.8 * 0.9 = 0.72, because those apply to every
    // skill.
    EXPECT_FLOAT_EQ(fireball->Damage(), 1);
    EXPECT_FLOAT_EQ(fireball->Count(), 1);
    EXPECT_FLOAT_EQ(fireball->Cooltime(), 0.8f * 0.9f);
}

TEST_F(PlayerSkillTest, FirstProcFiresThenTheCooldownCountsFrames) {
    auto* skill = MakeSkill<CooldownSkill>(kHeavyMissile);  // 3 s
    Frame();
    EXPECT_EQ(skill->fired, 1);
    // These 179 frames are one short of 3 s, counted from the first shot. The second shot is then
    // awaited with RunUntil instead of at an exact frame, since summed frame times may round to
    // either side of 3.
    Frames(60 * 3 - 1);
    EXPECT_EQ(skill->fired, 1);
    EXPECT_TRUE(platform::Engine::RunUntil([&] { return skill->fired == 2; }, 5, kFrame));
}

TEST_F(PlayerSkillTest, CooldownStandsStillWhileTheStageIsCleared) {
    auto* skill = MakeSkill<CooldownSkill>(kHeavyMissile);
    // The first frame fires and resets the elapsed time, the second lets it start counting, so the
    // value saved below is that of a running cooldown.
    Frames(2);
    const float elapsed = skill->Elapsed();
    PlayManager::Instance().isStageClear = true;
    // 400 frames are more than 6 s, over twice the cooldown, so a clock that kept running would
    // have fired again.
    Frames(400);
    EXPECT_EQ(skill->fired, 1);
    EXPECT_FLOAT_EQ(skill->Elapsed(), elapsed);
    PlayManager::Instance().isStageClear = false;
    Frames(2);
    EXPECT_GT(skill->Elapsed(), elapsed);
}

TEST_F(PlayerSkillTest, ShorterCooldownFactorFiresAsSoonAsReached) {
    auto* skill = MakeSkill<CooldownSkill>(kHeavyMissile);
    Frame();
    Frames(60);  // 1 s into a 3 s cooldown
    ASSERT_EQ(skill->fired, 1);
    // The factor changes in the middle of the cooldown. It takes effect at once because Proc
    // compares the elapsed time with a freshly computed Cooltime: 3 * 0.25 = 0.75 s, less than the
    // 1 s already counted.
    Stats().InCooltimeRate = 0.25f;  // 0.75 s: already passed
    Frame();
    EXPECT_EQ(skill->fired, 2);
}

TEST_F(PlayerSkillTest, ClearProcReadiesTheCooldownAndStopsRoutines) {
    auto* skill = MakeSkill<VolleySkill>(kFireball);
    skill->Active();
    Frames(3);
    const int counted = skill->frames;
    // Makes sure the routine was really running, as otherwise the unchanged count after ClearProc
    // would prove nothing.
    EXPECT_GT(counted, 0);
    skill->ClearProc();
    Frames(3);
    EXPECT_EQ(skill->frames, counted);

    auto* cooldown = MakeSkill<CooldownSkill>(kHeavyMissile);
    Frame();
    cooldown->ClearProc();
    // ClearProc sets the elapsed time to the full cooldown, 3 s here, and not to the largest float
    // as Init does. The skill is ready either way, so the next frame fires the second shot.
    EXPECT_FLOAT_EQ(cooldown->Elapsed(), cooldown->Cooltime());
    Frame();
    EXPECT_EQ(cooldown->fired, 2);
}

TEST_F(PlayerSkillTest, LevelupLoadsTheNextRowOrLogsAndKeepsTheSkill) {
    struct Case {
        int skillId;
        int fromLevel;
        int expectedLevel;
        float expectedDamage;
        bool logged;
    };
    // The last two cases start on their skill's final level, 5 for the fireball and 1 for the
    // break-through skill, so there is no next row to load.
    const Case cases[] = {
        {kFireball, 1, 2, 1.25f, false},
        {kFireball, 4, 5, 2, false},
        {kFireball, 5, 5, 2, true},
        {kHellFire, 1, 1, 2.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillId * 10 + c.fromLevel);
        auto* skill = MakeSkill<CooldownSkill>(c.skillId, c.fromLevel);
        const SkillLevelData* before = skill->GetSkillLevelData();
        // Capture starts after MakeSkill, so a message found here comes from the level-up and not
        // from Init.
        platform::LogCapture log;
        skill->Levelup(1);
        EXPECT_EQ(skill->Level(), c.expectedLevel);
        EXPECT_FLOAT_EQ(skill->Damage(), c.expectedDamage);
        EXPECT_EQ(skill->GetSkillLevelData()->Level, c.expectedLevel);
        // Compares row addresses: a failed level-up keeps the very same row, a successful one
        // points to another. That is why the logged flag is the expected value for both checks.
        EXPECT_EQ(skill->GetSkillLevelData() == before, c.logged);
        EXPECT_EQ(log.Contains(PlayerSkill::kMissingLevelData), c.logged);
    }
}

TEST_F(PlayerSkillTest, KindTestsFollowTheRecordType) {
    struct Case {
        int skillId;
        bool base, attack, active, passive, breakThrough;
    };
    // Active covers both base and attack skills. Break-through is an extra mark on a base skill,
    // not a kind of its own, so skill 31 answers yes to base, active and break-through.
    const Case cases[] = {
        {kFireball, true, false, true, false, false},
        {kHeavyMissile, false, true, true, false, false},
        {kHellFire, true, false, true, false, true},
        {kHealth, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillId);
        auto* skill = MakeSkill<CooldownSkill>(c.skillId);
        EXPECT_EQ(skill->IsBaseSkill(), c.base);
        EXPECT_EQ(skill->IsAttackSkill(), c.attack);
        EXPECT_EQ(skill->IsActiveSkill(), c.active);
        EXPECT_EQ(skill->IsPassiveSkill(), c.passive);
        EXPECT_EQ(skill->IsBreakThroughSkill(), c.breakThrough);
    }
}

TEST_F(PlayerSkillTest, UnknownSkillIsLoggedAndHarmless) {
    // Opened before MakeSkill because it is Init that logs the missing row.
    platform::LogCapture log;
    auto* skill = MakeSkill<CooldownSkill>(4040);
    EXPECT_EQ(skill->GetSkillData(), nullptr);
    EXPECT_EQ(skill->GetSkillLevelData(), nullptr);
    EXPECT_TRUE(log.Contains(PlayerSkill::kMissingLevelData));
    // With no record to read a type from, the kind test must answer false instead of following the
    // null pointer. The level-up after it finds no row either, so the level stays at the 1 given
    // to Init.
    EXPECT_FALSE(skill->IsActiveSkill());
    skill->Levelup(1);
    EXPECT_EQ(skill->Level(), 1);
}

}  // namespace
}  // namespace tqv::test
