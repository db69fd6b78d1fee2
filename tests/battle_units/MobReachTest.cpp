#include <gtest/gtest.h>

#include "UnitFixture.h"

namespace tqv::test {
namespace {

class MobReachTest : public UnitFixture {};

// A melee mob reaches the player only across its attack range (plus the player's body), whatever
// the scale its body is drawn at.
TEST_F(MobReachTest, AMeleeMobHitsOnlyAPlayerWithinItsAttackRange) {
    const MobData* row = DataManager::Instance()->Mob().GetByDataId(1);
    ASSERT_NE(row, nullptr);
    ASSERT_FLOAT_EQ(row->AtkRange, 0.8f);
    const struct {
        float distance;
        bool hit;
    } cases[] = {{0.5f, true}, {1.6f, false}, {2.6f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        SinglePlayer* player = SpawnPlayer();
        Mob* mob = SpawnMob(*row);
        mob->transform().SetPosition({0, 0.5f, 0});
        player->SetPosition({c.distance, 0.5f, 0});
        Seconds(0.5f);
        EXPECT_EQ(player->GetCurHp() < 100, c.hit);
        mob->Clear();
        ObjectPoolManager::Instance().Return("SinglePlayer", &player->gameObject());
        Seconds(0.1f);
    }
}

}  // namespace
}  // namespace tqv::test
