// The gigantic missile on the shipped tables and templates: the volley, its aim and its cooldown,
// the flight with its per-frame acceleration, the tick hits and the explosion, and the way back to
// the pool.
#include <set>
#include <vector>

#include "CooldownFixture.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/EngineLog.h"
#include "platform/Physics.h"
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"

namespace tqv::test {
namespace {

using platform::Vector3;

constexpr int kGiganticMissile = 41;  // Count 3, Cooltime 2.5, Range 9, Speed 5, Duration 2

class GiganticMissileTest : public CooldownFixture {
protected:
    void SetUp() override {
        CooldownFixture::SetUp();
        launcher_ = MakeLauncher<SinglePlaySkillGiganticMissile>(kGiganticMissile);
    }

    SinglePlayGiganticMissile* Missile(std::size_t index) const {
        return static_cast<SinglePlayGiganticMissile*>(launcher_->Live().at(index).Get());
    }

    // A missile out of the pool flown by the test, aimed at a point; the launcher returns it.
    SinglePlayGiganticMissile* FlyByHand(Vector3 target) {
        platform::GameObject* object =
            ObjectPoolManager::Instance().Get("IngameRes", SinglePlaySkillGiganticMissile::kMissileKey);
        auto* missile = object->GetComponent<SinglePlayGiganticMissile>();
        missile->Init(launcher_, target);
        return missile;
    }
    void FlyFrames(SinglePlayGiganticMissile* missile, int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            missile->Proc();
        }
    }

    // Frames (counted from 1) on which the live list grew, over count frames.
    std::vector<int> ShotFrames(int count) {
        std::vector<int> shots;
        std::size_t before = launcher_->LiveCount();
        for (int frame = 1; frame <= count; ++frame) {
            Frame();
            if (launcher_->LiveCount() > before)
                shots.push_back(frame);
            before = launcher_->LiveCount();
        }
        return shots;
    }

    Stepped<SinglePlaySkillGiganticMissile>* launcher_ = nullptr;
};

TEST_F(GiganticMissileTest, VolleyWaitsForATargetThenFiresCountShotsAndCoolsDownFromTheLast) {
    Frames(5);
    EXPECT_EQ(launcher_->LiveCount(), 0u);  // no target: nothing fired, the cooldown stays due

    SpawnMob({5, 5, 0});  // in range, above the flight: never hit, never pushed away
    const std::vector<int> shots = ShotFrames(200);
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(shots[0], 1);
    // 0.2 s between the shots of a volley; the 2.5 s cooldown counts from the frame after the third
    // shot and fires on the frame after it is full.
    const int gaps[] = {12, 12, 151};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shots[i + 1] - shots[i], gaps[i], 1);
    }
}

TEST_F(GiganticMissileTest, EachShotAimsAtTheFarthestLivingTargetAtThatMoment) {
    Mob* far = SpawnMob({0, 0, 8});
    Mob* middle = SpawnMob({-6, 0, 0});
    SpawnMob({3, 0, 0});
    SpawnMob({0, 0, 12});  // out of range
    player_->skeletonObject = platform::GameObject::Create("Skeleton");
    player_->skeletonObject->transform().SetLocalScale({-1, 1, 1});

    Frame();
    ASSERT_EQ(launcher_->LiveCount(), 1u);
    const Vector3 start{0.25f, 0.125f, 0};  // beside the character, away from its facing
    EXPECT_NEAR(Missile(0)->dir.x, (Vector3{0, 0, 8} - start).Normalized().x, 1e-4f);
    far->Suicide();
    Frames(12);
    ASSERT_EQ(launcher_->LiveCount(), 2u);
    EXPECT_NEAR(Missile(1)->dir.x, -1, 1e-3f);
    middle->Suicide();
    Frames(12);
    ASSERT_EQ(launcher_->LiveCount(), 3u);
    EXPECT_NEAR(Missile(2)->dir.x, 1, 1e-3f);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Missile(i)->dir.y, 0);
}

TEST_F(GiganticMissileTest, MissileSpeedsUpByAFixedStepEveryFrameUntilItPassesTheCap) {
    SinglePlayGiganticMissile* missile = FlyByHand({8, 0.125f, 0});
    struct Step {
        int frames;
        float speed;  // of the next frame's motion
    };
    // From the row's 5 by 0.05 a frame; the test comes before the step, so it ends one step above 10.
    const Step steps[] = {{0, 5}, {10, 5.5f}, {101, 10.05f}, {110, 10.05f}};
    int done = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frames);
        FlyFrames(missile, step.frames - done);
        const float x = missile->transform().Position().x;
        FlyFrames(missile, 1);
        done = step.frames + 1;
        EXPECT_NEAR(missile->transform().Position().x - x, step.speed * kFrame, 1e-3f);
    }
}

TEST_F(GiganticMissileTest, MobInsideAFlyingMissileTakesEightTenthHitsInASecond) {
    Mob* mob = SpawnMob({0, 0, -40});  // far from the flight: its contact comes from the test
    SinglePlayGiganticMissile* missile = FlyByHand({8, 0.125f, 0});
    missile->OnTriggerEnter(*mob->gameObject().GetComponent<platform::Collider>());

    std::vector<int> tickFrames;
    float before = Dealt(kGiganticMissile);
    for (int frame = 1; frame <= 60; ++frame) {
        FlyFrames(missile, 1);
        if (Dealt(kGiganticMissile) > before)
            tickFrames.push_back(frame);
        before = Dealt(kGiganticMissile);
    }
    EXPECT_EQ(tickFrames, (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56}));

    // A mob that died inside is dropped at the next tick and never hit again.
    mob->Suicide();
    FlyFrames(missile, 14);
    EXPECT_FLOAT_EQ(Dealt(kGiganticMissile), before);
    EXPECT_EQ(missile->MobsInRange(), 0u);
}

TEST_F(GiganticMissileTest, TickHitsATenthOfWhatTheExplosionUnderTheMissileHitsInFull) {
    SpawnMob({3, 0, 0});  // under the explosion
    Mob* aside = SpawnMob({3, 0, 4});
    SinglePlayGiganticMissile* missile = FlyByHand({8, 0.125f, 0});
    missile->OnTriggerEnter(*aside->gameObject().GetComponent<platform::Collider>());
    missile->AttackByDamageAll();
    const float tick = Dealt(kGiganticMissile);
    ASSERT_GT(tick, 0);
    missile->OnTriggerExit(*aside->gameObject().GetComponent<platform::Collider>());

    missile->transform().SetPosition({3, 4, 0});
    missile->Explosion();  // stands at height 0.5 under the missile
    EXPECT_TRUE(missile->IsDestroyed());
    Frames(3);
    EXPECT_NEAR(Dealt(kGiganticMissile) - tick, tick * 10, tick * 1e-3f);
    EXPECT_FALSE(missile->gameObject().ActiveSelf());
}

TEST_F(GiganticMissileTest, MissileAndExplosionBreakGoldBoxes) {
    SpawnMob({8, 0, 0});
    Frame();
    SinglePlayGiganticMissile* missile = Missile(0);
    platform::GameObject* object = platform::GameObject::Create("Cube");
    object->SetTag("Cube");
    auto* box = object->AddComponent<SinglePlayGoldBox>();
    box->playManager = manager_;
    auto* volume = object->AddComponent<platform::SphereCollider>();
    missile->OnTriggerEnter(*volume);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(missile->IsDestroyed());  // the missile flies on
}

TEST_F(GiganticMissileTest, ClearDuringAVolleyStopsItAndReturnsEveryMissileOnceEvenOneAlreadyEnded) {
    SpawnMob({6, 0, 0});
    Frames(13);
    ASSERT_EQ(launcher_->LiveCount(), 2u);
    Missile(0)->Destroy();  // ended in the physics step, waiting for the launcher's step

    platform::LogCapture log;
    launcher_->ClearProc();
    EXPECT_EQ(launcher_->LiveCount(), 0u);
    EXPECT_FALSE(log.Contains("already pooled"));
    std::set<platform::GameObject*> taken;
    for (int i = 0; i < 3; ++i)
        taken.insert(
            ObjectPoolManager::Instance().Get("IngameRes", SinglePlaySkillGiganticMissile::kMissileKey));
    EXPECT_EQ(taken.size(), 3u);
}

}  // namespace
}  // namespace tqv::test
