// The heavy missile on the shipped tables and templates: the speed curve, the contacts that make it
// explode, the explosion's hits, the silent end of a missile that meets nothing, and zero data.
#include <cmath>
#include <string>
#include <vector>

#include "CooldownFixture.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/Physics.h"
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"
#include "skills/player/cooldown/SinglePlayHeavyMissile.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"
#include "skills/player/cooldown/SinglePlaySkillHeavyMissile.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

// Follows a missile through flight, contact and end. Most tests fire by hand from the launcher
// made in SetUp, while the volley test lets that launcher fire on its own as frames run.
// Explosions are looked up among the children of the shared object pool, so the contact test
// compares with a count taken just before. ClearProc empties the launcher between cases.
constexpr int kHeavyMissile = 2;  // Speed 6, Duration 1.5
constexpr int kGiganticMissile = 41;

class HeavyMissileTest : public CooldownFixture {
protected:
    void SetUp() override {
        CooldownFixture::SetUp();
        launcher_ = MakeLauncher<SinglePlaySkillHeavyMissile>(kHeavyMissile);
    }

    // Adds 1 for each pool child with the explosion's name that is switched on. Explosions lying
    // idle in the pool keep the name but are inactive, so they do not count.
    static std::size_t ActiveExplosions() {
        std::size_t count = 0;
        for (platform::Transform* child : ObjectPoolManager::Instance().transform().Children())
            count += child->gameObject().Name() == "SinglePlayHeavyMissileExplosion" &&
                     child->gameObject().ActiveSelf();
        return count;
    }

    // The target has only a tag and a collider. The caller adds the mob or gold box component,
    // which lets a case carry a tag without the component that usually goes with it.
    platform::Collider& MakeTarget(const char* tag, Vector3 at) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->transform().SetPosition(at);
        return *object->AddComponent<platform::SphereCollider>();
    }

    Stepped<SinglePlaySkillHeavyMissile>* launcher_ = nullptr;
};

TEST_F(HeavyMissileTest, SpeedFollowsTheCurveFromTheRowsSpeedToTwiceIt) {
    auto* missile = launcher_->Fire<SinglePlayHeavyMissile>(Vector3{8, 0.125f, 0});
    float x = missile->transform().Position().x;
    std::vector<float> steps;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        // Distance covered in the frame divided by its length gives the speed. The missile flies
        // along x, so x alone is enough.
        steps.push_back((missile->transform().Position().x - x) / kFrame);
        x = missile->transform().Position().x;
    }
    EXPECT_NEAR(steps.front(), 6, 1e-3f);
    // Halfway through the 90 steps the speed is halfway between 6 and 12. The tolerance is wider
    // than at the start because the sample does not fall exactly on the middle.
    EXPECT_NEAR(steps[45], 9, 0.1f);
    EXPECT_NEAR(steps.back(), 12, 0.2f);
}

TEST_F(HeavyMissileTest, ContactsDecideWhetherTheMissileExplodes) {
    struct Case {
        const char* name;
        const char* tag;
        bool mob;
        bool dead;
        bool goldBox;
        bool explodes;
    };
    // The tag alone is not enough for a mob, which must also have a living Mob component. A cube
    // sets the missile off with or without a gold box.
    const Case cases[] = {
        {"living mob", "SandboxDummy", true, false, false, true},
        {"dead mob", "SandboxDummy", true, true, false, false},
        {"mob tag without a mob", "SandboxDummy", false, false, false, false},
        {"gold box", "Cube", false, false, true, true},
        {"cube without a gold box", "Cube", false, false, false, true},
        {"other collider", "Wall", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* missile = launcher_->Fire<SinglePlayHeavyMissile>(Vector3{8, 0.125f, 0});
        platform::Collider& volume = MakeTarget(c.tag, {0, 0, -40});
        if (c.mob)
            volume.gameObject().AddComponent<Mob>()->isDie = c.dead;
        if (c.goldBox)
            volume.gameObject().AddComponent<SinglePlayGoldBox>()->playManager = manager_;
        // Explosions of earlier cases may still be active, so only the difference counts.
        const std::size_t explosions = ActiveExplosions();
        missile->OnTriggerEnter(volume);
        EXPECT_EQ(missile->IsDestroyed(), c.explodes);
        EXPECT_EQ(ActiveExplosions(), explosions + (c.explodes ? 1 : 0));
        if (c.goldBox) {
            // The hit also breaks the box, which switches its object off.
            EXPECT_FALSE(volume.gameObject().ActiveSelf());
        }
        // In the cases without an explosion the missile is still flying and has to be removed
        // before the next one.
        launcher_->ClearProc();
        EXPECT_EQ(launcher_->LiveCount(), 0u);
    }
}

TEST_F(HeavyMissileTest, VolleyHitsTheFirstMobAndEveryOtherInTheExplosionWithTheFullDamage) {
    // Measured from the origin the mobs stand at 3, about 3.06 and 2.5. The first is only 0.6 from
    // the target and is met on the way to it, while the nearest one lies off that line.
    Mob* first = SpawnMob({3, 0, 0});
    Mob* beside = SpawnMob({3, 0, 0.6f});  // the farthest: the target
    Mob* away = SpawnMob({0, 0, -2.5f});
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return first->CurHp() < first->GetHealth(); }, 120, kFrame));
    // Gives the explosion time to reach the second mob before the losses are compared.
    Frames(2);
    EXPECT_FLOAT_EQ(first->GetHealth() - first->CurHp(), beside->GetHealth() - beside->CurHp());
    // Keeps the equality above from passing with no loss on either side.
    EXPECT_LT(beside->CurHp(), beside->GetHealth());
    EXPECT_FLOAT_EQ(away->CurHp(), away->GetHealth());
}

TEST_F(HeavyMissileTest, MissileThatMeetsNothingEndsWithoutExplosionOrDamage) {
    launcher_->Fire<SinglePlayHeavyMissile>(Vector3{8, 0.125f, 0});
    Frames(100);  // past Duration 1.5
    EXPECT_EQ(launcher_->LiveCount(), 0u);
    EXPECT_EQ(ActiveExplosions(), 0u);
    EXPECT_FLOAT_EQ(Dealt(kHeavyMissile), 0);
}

// A level row without speed or flight time: the missiles stand and end, and nothing reads NaN.
TEST_F(HeavyMissileTest, MissilesOnZeroDataStayFinite) {
    // A copy, so the shipped row stays as it is for other tests.
    SkillLevelData zero = *launcher_->levelData;
    zero.Speed = 0;
    zero.Duration = 0;
    launcher_->levelData = &zero;
    auto* heavy = launcher_->Fire<SinglePlayHeavyMissile>(Vector3{8, 0.125f, 0});
    // The missile holds its own flight time, so that is zeroed as well. Elapsed time over a total
    // of zero would be 0 / 0, the NaN the checks below look for.
    heavy->destroyTime = 0;
    auto* gigantic = MakeLauncher<SinglePlaySkillGiganticMissile>(kGiganticMissile);
    gigantic->levelData = &zero;
    auto* slow = gigantic->Fire<SinglePlayGiganticMissile>(Vector3{0, 0.125f, 8});
    for (int frame = 0; frame < 3; ++frame) {
        heavy->Proc();
        slow->Proc();
        for (const Vector3& at : {heavy->transform().Position(), slow->transform().Position()}) {
            EXPECT_TRUE(std::isfinite(at.x));
            EXPECT_TRUE(std::isfinite(at.z));
        }
    }
    EXPECT_TRUE(heavy->IsDestroyed());
    // The launchers are emptied while the local row still exists and then let go of it, since
    // their pointers must not outlive this test.
    gigantic->ClearProc();
    launcher_->ClearProc();
    launcher_->levelData = nullptr;
    gigantic->levelData = nullptr;
}

}  // namespace
}  // namespace tqv::test
