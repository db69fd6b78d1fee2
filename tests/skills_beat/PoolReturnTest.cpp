// Every beat launcher gives each of its projectiles back to the pool exactly once when it is
// cleared, also one that a contact has already ended in the same frame.
#include "BeatFixture.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/Physics.h"
#include "skills/player/beat/SinglePlaySkillAquaWave.h"
#include "skills/player/beat/SinglePlaySkillChainThrust.h"
#include "skills/player/beat/SinglePlaySkillExcalibur.h"
#include "skills/player/beat/SinglePlaySkillHellFire.h"
#include "skills/player/beat/SinglePlaySkillKnife.h"
#include "skills/player/beat/SinglePlaySkillPulseCannon.h"
#include "skills/player/beat/SinglePlaySkillQuadrupleExecution.h"
#include "skills/player/beat/SinglePlaySkillStoneHammer.h"
#include "skills/player/beat/SinglePlaySkillStoneSpike.h"
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"
#include "skills/player/beat/SinglePlaySkillWindShot.h"
#include "skills/player/beat/SinglePlayWindShot.h"

namespace tqv::test {
namespace {

// Runs one row of a table per launcher through a single parameterised test. The row's id selects
// the concrete launcher in MakeAny, which then fires at a mob for 15 frames until the row's
// expected number of projectiles is live. Rows with contactEnds also have their first projectile
// ended by hand before the launcher is cleared. The order matters: no frame runs between that
// contact and ClearProc, so the launcher meets a projectile that is already destroyed but that it
// has not yet stepped over. The pool's log and the objects it hands out afterwards show whether
// the returns balanced.
struct PoolCase {
    const char* name;
    int skillId;
    const char* projectileKey;
    std::size_t volley;  // projectiles a beat leaves live
    bool contactEnds;    // a gold box touching the first one ends it
};

class PoolReturnTest : public BeatFixture, public ::testing::WithParamInterface<PoolCase> {
protected:
    // The launcher type is a template argument fixed at compile time while the id comes from the
    // table at run time, so the switch joins the two. An id without its own case gets the water
    // bubble launcher, so a new table row needs a case here too.
    BeatLauncher* MakeAny(int skillId, int count) {
        switch (skillId) {
            case kWindShot:
                return MakeLauncher<SinglePlaySkillWindShot>(skillId, count);
            case kHellFire:
                return MakeLauncher<SinglePlaySkillHellFire>(skillId, count);
            case kKnife:
                return MakeLauncher<SinglePlaySkillKnife>(skillId, count);
            case kExcalibur:
                return MakeLauncher<SinglePlaySkillExcalibur>(skillId, count);
            case kStoneHammer:
                return MakeLauncher<SinglePlaySkillStoneHammer>(skillId, count);
            case kStoneSpike:
                return MakeLauncher<SinglePlaySkillStoneSpike>(skillId, count);
            case kChainThrust:
                return MakeLauncher<SinglePlaySkillChainThrust>(skillId, count);
            case kQuadrupleExecution:
                return MakeLauncher<SinglePlaySkillQuadrupleExecution>(skillId, count);
            case kPulseCannon:
                return MakeLauncher<SinglePlaySkillPulseCannon>(skillId, count);
            case kAquaWave:
                return MakeLauncher<SinglePlaySkillAquaWave>(skillId, count);
            default:
                return MakeLauncher<SinglePlaySkillWaterBubble>(skillId, count);
        }
    }
};

TEST_P(PoolReturnTest, ClearProcReturnsEveryProjectileOnce) {
    const PoolCase& c = GetParam();
    BeatLauncher* launcher = MakeAny(c.skillId, 3);
    // Some launchers need a mob to fire at; the hell fire, for one, fires nothing without a
    // target.
    SpawnMob({0, 0, 5});
    launcher->Active();
    Frames(15);  // the rest of a volley with delays
    // Stops the test here if the volley is not as expected, because the contact step and the pool
    // count below both build on that number.
    ASSERT_EQ(launcher->LiveCount(), c.volley);

    if (c.contactEnds) {
        // The box gets neither a position nor a layer, since the contact is delivered by a direct
        // call and not found by the physics step.
        platform::GameObject* boxObject = platform::GameObject::Create("GoldBox");
        boxObject->SetTag("Cube");
        auto* volume = boxObject->AddComponent<platform::SphereCollider>();
        boxObject->AddComponent<SinglePlayGoldBox>()->playManager = manager_;
        Projectile* first = Live<Projectile>().at(0);
        // A fresh wind shot outlasts a gold box and is used up only at its third hit. Setting
        // hitCount to 1 makes this one contact enough to end it.
        if (auto* windShot = dynamic_cast<SinglePlayWindShot*>(first))
            windShot->hitCount = 1;
        first->OnTriggerEnter(*volume);
        ASSERT_TRUE(first->IsDestroyed());
    }

    // Capturing starts just before the clear and lasts to the end of the test, so it also covers
    // the pool calls and frames after it.
    platform::LogCapture log;
    launcher->ClearProc();
    EXPECT_EQ(launcher->LiveCount(), 0u);
    EXPECT_FALSE(log.Contains("already pooled"));
    // Looks at the live projectiles of the whole scene, not just the launcher's own count. The
    // water bubble row is exempt and is held only to the launcher's count.
    EXPECT_TRUE(Live<Projectile>().empty() || c.skillId == kWaterBubble);
    // Each returned once: the pool hands them all out again, then a new one.
    EXPECT_EQ(Take(c.projectileKey, static_cast<int>(c.volley) + 1).size(), c.volley + 1);
    // A second return could also come from a later step, so a few frames run before the log is
    // read again.
    Frames(3);
    EXPECT_FALSE(log.Contains("already pooled"));
}

// Every launcher is made with a count of 3, but the volley column is what is live after 15 frames.
// The pulse cannon leaves 1, so 2 objects are then taken from its pool; the knife leaves 3, so 4
// are taken.
INSTANTIATE_TEST_SUITE_P(
    Launchers, PoolReturnTest,
    ::testing::Values(PoolCase{"WindShot", kWindShot, "SinglePlayWindShot", 2, true},
                      PoolCase{"HellFire", kHellFire, "SinglePlayHellFire", 3, true},
                      PoolCase{"Knife", kKnife, "SinglePlayKnife", 3, false},
                      PoolCase{"Excalibur", kExcalibur, "SinglePlayExcalibur", 3, false},
                      PoolCase{"StoneHammer", kStoneHammer, "SinglePlayStoneHammer", 3, false},
                      PoolCase{"StoneSpike", kStoneSpike, "SinglePlayStoneSpike", 3, false},
                      PoolCase{"ChainThrust", kChainThrust, "SinglePlayChainThrust", 3, false},
                      PoolCase{"QuadrupleExecution", kQuadrupleExecution, "SinglePlayQuadrupleExecution", 3,
                               false},
                      PoolCase{"PulseCannon", kPulseCannon, "SinglePlayPulseCannon", 1, false},
                      PoolCase{"AquaWave", kAquaWave, "SinglePlayAquaWave", 2, false},
                      PoolCase{"WaterBubble", kWaterBubble, "SinglePlayWaterBubble", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tqv::test
