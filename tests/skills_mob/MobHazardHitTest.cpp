// Each mob skill kind, fired by a mob on the shipped templates, hurts the character standing in
// its way through the character's own hit entry, by its damage; and its end clears the field.
#include <functional>
#include <string>

#include "MobSkillFixture.h"
#include "battle/SinglePlayMobSkill.h"
#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobSkillEarthquake.h"
#include "skills/mob/SinglePlayMobSkillFireball.h"
#include "skills/mob/SinglePlayMobSkillLineMissile.h"
#include "skills/mob/SinglePlayMobSkillMaze.h"
#include "skills/mob/SinglePlayMobSkillMeteor.h"
#include "skills/mob/SinglePlayMobSkillMine.h"
#include "skills/mob/SinglePlayMobSkillPoison.h"
#include "skills/mob/SinglePlayMobSkillSlowBall.h"
#include "skills/mob/SinglePlayMobSkillThunder.h"
#include "skills/mob/SinglePlayMobSkillThunderLine.h"
#include "skills/mob/SinglePlayMobSkillThunderQuarter.h"

namespace tqv::test {
namespace {

using platform::Vector3;

struct Case {
    const char* key;
    Vector3 playerAt;
    // Designer settings of the case; the skill's damage after Init.
    std::function<void(SinglePlayMobSkill&)> tune;
    std::function<float(const SinglePlayMobSkill&)> damage;
    float seconds;
};

template <typename T>
float Damage(const SinglePlayMobSkill& skill) {
    return dynamic_cast<const T&>(skill).damage;
}

const Vector3 kMobAt{0, 0, -6};

const Case kCases[] = {
    // One fireball a volley: a fan's middle ones would land together.
    {"SinglePlayMobSkillFireball",
     {0, 0, 0},
     [](SinglePlayMobSkill& s) { dynamic_cast<SinglePlayMobSkillFireball&>(s).fireballCount = 1; },
     Damage<SinglePlayMobSkillFireball>,
     2},
    {"SinglePlayMobSkillLineMissile",
     {0, 0, 0},
     [](SinglePlayMobSkill&) {},
     Damage<SinglePlayMobSkillLineMissile>,
     3},
    {"SinglePlayMobSkillSlowBall",
     {0, 0, -4},
     [](SinglePlayMobSkill&) {},
     Damage<SinglePlayMobSkillSlowBall>,
     4},
    {"SinglePlayMobSkillMine", kMobAt, [](SinglePlayMobSkill&) {}, Damage<SinglePlayMobSkillMine>, 1},
    {"SinglePlayMobSkillPoison",
     {3, 0, 3},
     [](SinglePlayMobSkill& s) {
         auto& poison = dynamic_cast<SinglePlayMobSkillPoison&>(s);
         poison.spread = 0;
         poison.count = 1;
     },
     Damage<SinglePlayMobSkillPoison>,
     3},
    {"SinglePlayMobSkillEarthquake",
     {0, 0, 0},
     [](SinglePlayMobSkill&) {},
     Damage<SinglePlayMobSkillEarthquake>,
     4},
    {"SinglePlayMobSkillMeteor",
     {2, 0, 2},
     [](SinglePlayMobSkill&) {},
     Damage<SinglePlayMobSkillMeteor>,
     3.5f},
    // The safe square kept in a far corner.
    {"SinglePlayMobSkillThunder",
     {0, 0, 0},
     [](SinglePlayMobSkill& s) {
         auto& thunder = dynamic_cast<SinglePlayMobSkillThunder&>(s);
         thunder.minMapPos = thunder.maxMapPos = {12.5f, 0, 12.5f};
     },
     Damage<SinglePlayMobSkillThunder>,
     3},
    // The first strip always covers the low edge.
    {"SinglePlayMobSkillThunderLine",
     {-13.8f, 0, 0},
     [](SinglePlayMobSkill&) {},
     Damage<SinglePlayMobSkillThunderLine>,
     3},
    // The centre lies on every site.
    {"SinglePlayMobSkillThunderQuarter",
     {0, 0, 0},
     [](SinglePlayMobSkill&) {},
     Damage<SinglePlayMobSkillThunderQuarter>,
     3},
    // The last column is wall in every row: its nearest block starts at (12.5, 15).
    {"SinglePlayMobSkillMaze", {12.5f, 0, 15}, [](SinglePlayMobSkill&) {}, Damage<SinglePlayMobSkillMaze>, 1},
};

class MobHazardHitTest : public MobSkillFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(MobHazardHitTest, FirstHitCostsTheSkillsDamageAndTheEndClearsTheField) {
    const Case& c = GetParam();
    Mob* mob = SpawnMob(kMobAt);
    mob->Stun(1000);
    auto* skill = TakeSkill<SinglePlayMobSkill>(c.key, mob);
    ASSERT_NE(skill, nullptr);
    c.tune(*skill);
    player_->SetPosition(c.playerAt);
    const float damage = c.damage(*skill);
    ASSERT_GT(damage, 0);
    const float hp = Hp();

    skill->Active();
    // Out of the way: what it made stays where it was made.
    mob->transform().SetPosition({0, 0, -60});
    // The skill stepped as its mob steps it.
    auto step = [&](float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) {
            Frame();
            skill->Proc();
        }
    };
    step(c.seconds, [&] { return Hp() != hp; });
    EXPECT_FLOAT_EQ(hp - Hp(), damage);

    // Whatever the waves still make after the clear ends on its own.
    skill->ClearProc();
    step(6, [&] { return !skill->IsRunning(); });
    EXPECT_FALSE(skill->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MobHazardHitTest, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& info) {
        return std::string(info.param.key).substr(std::string("SinglePlayMobSkill").size());
    });

}  // namespace
}  // namespace tqv::test
