// The passives that act on the character at once: max health with its share of health, and the
// pickup radius.
#include "RunFixture.h"
#include "battle/Skill.h"
#include "platform/Physics.h"

namespace tqv::test {
namespace {

constexpr int kHealth = 51;    // 0.1, 0.2, 0.3 at levels 1 to 3
constexpr int kExpRange = 52;  // 0.25, 0.5, 0.75

class PassiveRunTest : public RunFixture {
protected:
    PlayerSkill* Learn(int skillId) {
        unit_->OnSelectedSkills(*Skill::Find(skillId));
        for (PlayerSkill* skill : unit_->playerSkills)
            if (skill->skillId == skillId)
                return skill;
        return nullptr;
    }
};

TEST_F(PassiveRunTest, HealthKeepsTheShareOfHealth) {
    unit_->curHp = 50;
    PlayerSkill* health = Learn(kHealth);
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(Stats().health * Stats().hpUpRate * Stats().InHPUpRate, 110);
    EXPECT_FLOAT_EQ(unit_->curHp, 55);
    Learn(kHealth);  // picked again: level 2
    EXPECT_EQ(health->Level(), 2);
    EXPECT_FLOAT_EQ(unit_->curHp, 60);
}

TEST_F(PassiveRunTest, PickupRadiusChangesInTheSameFrame) {
    Stats().expRange = 1;
    unit_->SetExpRange();
    auto* pickup = unit_->gameObject().GetComponentInChildren<platform::SphereCollider>(true);
    ASSERT_NE(pickup, nullptr);
    ASSERT_TRUE(pickup->isTrigger);
    Learn(kExpRange);
    EXPECT_FLOAT_EQ(pickup->radius, 1.25f);
    Learn(kExpRange);
    EXPECT_FLOAT_EQ(pickup->radius, 1.5f);
}

}  // namespace
}  // namespace tqv::test
