// Every mob skill key of the shipped pattern table and every mob missile names a template of the
// shipped "IngameRes" group that makes a mob skill.
#include <set>
#include <string>

#include "MobSkillFixture.h"
#include "battle/SinglePlayMobSkill.h"

namespace tqv::test {
namespace {

using MobSkillTemplatesTest = MobSkillFixture;

TEST_F(MobSkillTemplatesTest, EveryPatternKeyAndMissileMakesAMobSkill) {
    std::set<std::string> keys;
    for (const auto& row : DataManager::Instance()->MobSkillPattern().All())
        keys.insert(row.TemplateKey);
    for (const auto& mob : DataManager::Instance()->Mob().All())
        if (!mob.Missile.empty())
            keys.insert(mob.Missile);
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
        ASSERT_NE(object, nullptr) << key;
        EXPECT_NE(object->GetComponent<SinglePlayMobSkill>(), nullptr) << key;
    }
}

// The sample chapters' timelines bring on mobs of every pattern key, so each kind fires in a run.
TEST_F(MobSkillTemplatesTest, ChapterTimelinesBringOnEveryPatternKey) {
    const DataManager& data = *DataManager::Instance();
    std::set<std::string> keys;
    for (const auto& row : data.MobSkillPattern().All())
        keys.insert(row.TemplateKey);
    std::set<std::string> fired;
    for (const auto& event : data.ChapterSequence().All()) {
        const MobData* mob = data.Mob().GetByDataId(event.MobId);
        if (!mob || mob->PatternId <= 0)
            continue;
        for (const auto* row : data.MobSkillPattern().GetAllByPatternId(mob->PatternId))
            fired.insert(row->TemplateKey);
    }
    EXPECT_EQ(fired, keys);
}

}  // namespace
}  // namespace tqv::test
