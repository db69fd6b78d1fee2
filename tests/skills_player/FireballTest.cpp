// The fireball and its missile on the shipped tables and the shipped "IngameRes" templates: flight,
// lifetime, contacts with mobs and gold boxes, and the way back to the pool.
#include <set>

#include "PlayerSkillFixture.h"
#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/Physics.h"
#include "skills/player/SinglePlayMissile.h"
#include "skills/player/SinglePlaySkillFireball.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kFireball = 1;

// The launcher as the character drives it: stepped every frame; Fire is one shot of a volley at
// a given point.
class SteppedFireball : public SinglePlaySkillFireball {
public:
    void Update() override { Proc(); }
    // Goes past cooldown and target search, so a test decides when and where a missile flies.
    // AddLive puts it on the launcher's live list, which LiveCount, the launcher's step and
    // ClearProc work from. The result is null when the pool gives no missile.
    SinglePlayMissile* Fire(const Vector3& target) {
        SinglePlayMissile* missile = TakeProjectile<SinglePlayMissile>();
        if (missile) {
            missile->Init(this, target);
            AddLive(missile);
        }
        return missile;
    }
};

class FireballTest : public PlayerSkillFixture {
protected:
    void SetUp() override {
        PlayerSkillFixture::SetUp();
        canvas_ = GameObject::Create("effectCanvas");
        // A burst hangs its effect under this canvas, which lets HitEffects count bursts by
        // counting children. Effects stay there during a test, so a test with several bursts must
        // compare with the count taken before.
        PlayManager::Instance().effectCanvas = &canvas_->transform();
        fireball_ = MakeSkill<SteppedFireball>(kFireball);
    }

    // The volume is returned rather than the object because tests pass it straight to
    // OnTriggerEnter, without waiting for a physics step.
    platform::Collider& MakeTarget(const char* tag, Vector3 at) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->transform().SetPosition(at);
        auto* volume = object->AddComponent<platform::SphereCollider>();
        volume->radius = 0.5f;
        return *volume;
    }
    Mob& MakeMob(Vector3 at) {
        platform::Collider& volume = MakeTarget("SandboxDummy", at);
        auto* mob = volume.gameObject().AddComponent<Mob>();
        // This mob is built by hand and never goes through Init, so the manager it reports to has
        // to be set here.
        mob->singlePlayManager = &PlayManager::Instance();
        return *mob;
    }

    std::size_t HitEffects() const { return canvas_->transform().Children().size(); }

    // The distinct objects the pool hands out for the missile's name, up to count.
    static std::set<GameObject*> TakeMissiles(int count) {
        // A set drops duplicates: had one missile been returned to the pool twice, two Gets would
        // hand out the same object and the size would be 1 instead of 2. The objects taken are not
        // given back, so call this at the end of a test.
        std::set<GameObject*> taken;
        for (int i = 0; i < count; ++i)
            taken.insert(
                ObjectPoolManager::Instance().Get("IngameRes", SinglePlaySkillFireball::kMissileKey));
        return taken;
    }

    GameObject* canvas_ = nullptr;
    SteppedFireball* fireball_ = nullptr;
};

// Worked through: the character at (1, 0, 2) last moved along -x, so the missile starts 0.25 to
// that side and 0.125 up, at (0.75, 0.125, 2). The way to the target is (3, 4) in x and z, length
// 5, which gives the direction (0.6, 0.8). The target's height of 5 is dropped.
TEST_F(FireballTest, MissileFliesFlatFromBesideTheCharacter) {
    player_->transform().SetPosition({1, 0, 2});
    player_->prevMoveDir = {-1, 0, 0};
    Stats().InSkillSizeRate = 1.5f;
    SinglePlayMissile* missile = fireball_->Fire({3.75f, 5, 6});
    ASSERT_NE(missile, nullptr);
    const Vector3 start{0.75f, 0.125f, 2};
    EXPECT_EQ(missile->transform().Position(), start);
    EXPECT_EQ(missile->transform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_NEAR(missile->dir.x, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(missile->dir.y, 0);
    EXPECT_NEAR(missile->dir.z, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(missile->destroyTime, 1.2f);
    EXPECT_EQ(missile->GetSkillLevelData(), fireball_->GetSkillLevelData());

    // Five units along (0.6, 0.8) add 3 and 4, which brings the missile to the target's x and z.
    // The looser tolerance allows for rounding summed over 30 steps.
    Frames(30);  // half a second at speed 10
    const Vector3 at = missile->transform().Position();
    EXPECT_NEAR(at.x, start.x + 0.6f * 5, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, start.y);
    EXPECT_NEAR(at.z, start.z + 0.8f * 5, 1e-3f);
}

TEST_F(FireballTest, MissileThatLivesOutItsDurationGoesBackWithoutEffect) {
    SinglePlayMissile* missile = fireball_->Fire({5, 0, 0});
    // Sixty frames are 1 s, still inside the 1.2 s lifetime; the fifteen below make it 1.25 s,
    // just past it.
    Frames(60);
    EXPECT_FALSE(missile->IsDestroyed());
    EXPECT_EQ(fireball_->LiveCount(), 1u);
    Frames(15);  // past 1.2 s
    EXPECT_EQ(fireball_->LiveCount(), 0u);
    EXPECT_FALSE(missile->gameObject().ActiveSelf());
    EXPECT_EQ(HitEffects(), 0u);
    // Two different objects show that the expired missile went into the pool once, not twice.
    EXPECT_EQ(TakeMissiles(2).size(), 2u);
}

TEST_F(FireballTest, ContactsDecideWhetherTheMissileBursts) {
    struct Case {
        const char* name;
        const char* tag;
        bool mob;
        bool dead;
        bool bursts;
    };
    // The tag alone is not enough: a mob tag needs a living Mob component behind it, and a tag
    // outside the mob and gold box ones is flown through.
    const Case cases[] = {
        {"living mob", "SandboxDummy", true, false, true},
        {"dead mob", "SandboxDummy", true, true, false},
        {"mob tag without a mob", "SandboxDummy", false, false, false},
        {"gold box", "Cube", false, false, true},
        {"other collider", "Wall", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SinglePlayMissile* missile = fireball_->Fire({5, 0, 0});
        platform::Collider& volume = MakeTarget(c.tag, {1, 0, 0});
        if (c.mob)
            volume.gameObject().AddComponent<Mob>()->isDie = c.dead;
        if (std::string(c.tag) == "Cube")
            volume.gameObject().AddComponent<SinglePlayGoldBox>()->playManager = &PlayManager::Instance();
        const std::size_t effects = HitEffects();
        // No frame is stepped in this loop, so this direct call is the sole contact, and targets
        // left over from earlier cases cannot interfere.
        missile->OnTriggerEnter(volume);
        EXPECT_EQ(missile->IsDestroyed(), c.bursts);
        EXPECT_EQ(HitEffects(), effects + (c.bursts ? 1 : 0));
        // Takes back the missile whether it burst or is still flying, so the next case starts with
        // an empty live list.
        fireball_->ClearProc();
        EXPECT_EQ(fireball_->LiveCount(), 0u);
    }
}

TEST_F(FireballTest, MissileHitsOnlyTheFirstOfTwoMobsAndGoesBackOnce) {
    Mob& first = MakeMob({1, 0, 0});
    Mob& second = MakeMob({1.2f, 0, 0});
    SinglePlayMissile* missile = fireball_->Fire({5, 0, 0});
    auto* firstVolume = first.gameObject().GetComponent<platform::Collider>();
    auto* secondVolume = second.gameObject().GetComponent<platform::Collider>();

    // Both contacts arrive before the launcher's next step, as when one physics step reports two
    // overlaps. The first marks the missile destroyed, and that mark must make the second do
    // nothing.
    missile->OnTriggerEnter(*firstVolume);
    missile->OnTriggerEnter(*secondVolume);
    EXPECT_TRUE(missile->IsDestroyed());
    EXPECT_EQ(HitEffects(), 1u);
    EXPECT_TRUE(missile->gameObject().ActiveSelf());  // back to the pool at the launcher's step

    // The launcher's Proc runs in this frame, finds the destroyed missile on its live list and
    // returns it to the pool.
    Frame();
    EXPECT_FALSE(missile->gameObject().ActiveSelf());
    EXPECT_EQ(fireball_->LiveCount(), 0u);
    const std::set<GameObject*> taken = TakeMissiles(2);
    EXPECT_EQ(taken.size(), 2u);
    // The returned missile must be among those handed out again, and being taken must clear its
    // destroyed mark, or it would count as ended from the start of its next flight.
    EXPECT_TRUE(taken.contains(&missile->gameObject()));
    EXPECT_FALSE(missile->IsDestroyed());  // a new life
}

// The mobs stand 0.3 apart with a radius of 0.5 each, so their volumes overlap and the missile can
// touch both in the same step. At speed 10 for 1.2 s it would otherwise fly 12 units, far beyond x
// = 3.
TEST_F(FireballTest, MissileFlyingIntoTwoMobsBurstsOnceInThePhysicsStep) {
    MakeMob({3, 0, 0});
    MakeMob({3, 0, 0.3f});
    SinglePlayMissile* missile = fireball_->Fire({5, 0, 0});
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return fireball_->LiveCount() == 0; }, 60, kFrame));
    EXPECT_LT(missile->transform().Position().x, 3);  // burst on contact, not at the end of its life
    EXPECT_EQ(HitEffects(), 1u);
    EXPECT_EQ(TakeMissiles(2).size(), 2u);
}

TEST_F(FireballTest, ClearProcReturnsEveryLiveMissileOnceEvenOneEndedByContact) {
    Mob& mob = MakeMob({1, 0, 0});
    SinglePlayMissile* hit = fireball_->Fire({5, 0, 0});
    fireball_->Fire({0, 0, 5});
    fireball_->Fire({-5, 0, 0});
    // Contact only marks the missile; it stays on the live list until the launcher steps or
    // clears. ClearProc therefore meets one ended and two flying missiles and must return each a
    // single time.
    hit->OnTriggerEnter(*mob.gameObject().GetComponent<platform::Collider>());
    ASSERT_TRUE(hit->IsDestroyed());

    platform::LogCapture log;
    fireball_->ClearProc();
    EXPECT_EQ(fireball_->LiveCount(), 0u);
    EXPECT_FALSE(log.Contains("already pooled"));
    EXPECT_FLOAT_EQ(fireball_->Cooltime(), 1);

    // Three pooled missiles, each once: the fourth is a new one.
    EXPECT_EQ(TakeMissiles(4).size(), 4u);
}

TEST_F(FireballTest, MissileKeepsTheRowItWasFiredWithThroughALevelup) {
    SinglePlayMissile* missile = fireball_->Fire({5, 0, 0});
    // The level-up gives the launcher a new row, while a missile in flight holds on to the row it
    // got at launch. Damage and other values must not change in mid-air.
    fireball_->Levelup(1);
    ASSERT_EQ(fireball_->Level(), 2);
    ASSERT_NE(missile->GetSkillLevelData(), nullptr);
    EXPECT_EQ(missile->GetSkillLevelData()->Level, 1);
    EXPECT_EQ(fireball_->Fire({5, 0, 0})->GetSkillLevelData()->Level, 2);
}

TEST_F(FireballTest, LauncherWithoutShotsStepsAndClearsHarmlessly) {
    Frames(3);
    fireball_->ClearProc();
    EXPECT_EQ(fireball_->LiveCount(), 0u);
}

TEST_F(FireballTest, VolleyWithoutTargetFiresNothing) {
    // Active is called directly and no mob exists, so the volley has nothing to aim at. The frames
    // that follow give later shots of the volley time to appear if they were going to.
    fireball_->Active();
    Frames(30);
    EXPECT_EQ(fireball_->LiveCount(), 0u);
}

}  // namespace
}  // namespace tqv::test
