/*
 * Checks that skill offers leave out records whose template is not registered. The fixture
 * withholds one template, and offers are then drawn at several levels under fixed seeds, with
 * every row looked up in the template registry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UnitFixture.h"
#include "platform/Random.h"
#include "platform/Templates.h"

namespace tqv::test {
namespace {

constexpr int kUnbuiltAttack = 12;

class SkillOfferBuiltTest : public UnitFixture {
protected:
    std::set<std::string> MissingTemplates() const override { return {"SinglePlaySkillTornado"}; }
};

TEST_F(SkillOfferBuiltTest, AnOfferHoldsOnlyRecordsWhoseTemplateIsRegistered) {
    const SkillData* unbuilt = DataManager::Instance()->Skill().GetByDataId(kUnbuiltAttack);
    ASSERT_NE(unbuilt, nullptr);
    ASSERT_EQ(unbuilt->SkillType, "attack");
    ASSERT_FALSE(platform::Templates::IsRegistered(unbuilt->TemplateKey));

    SinglePlayer* player = SpawnPlayer({{1, 1}});
    const struct { int level; } cases[] = {{1}, {3}, {5}, {9}};
    int offered = 0;
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            platform::Random::Engine().Seed(seed);
            player->level = c.level;
            // Offers add to this counter and their make-up depends on it, so it is cleared to keep
            // one draw from influencing the next.
            player->activeSkillCount = 0;
            for (const SkillData* row : player->GetSinglePlaySelectSkills()) {
                ASSERT_NE(row, nullptr);
                EXPECT_TRUE(platform::Templates::IsRegistered(row->TemplateKey))
                    << "level " << c.level << ", seed " << seed << ": record " << row->Id;
                ++offered;
            }
        }
    }
    // Without any offered row the loops above would pass without having checked anything.
    EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace tqv::test
