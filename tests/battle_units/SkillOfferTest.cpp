/*
 * Checks which skills a player is offered on a level-up or drawn from a box, and what taking one
 * does to the owned list. Tests build a player with chosen skills and levels, set its level, slot
 * limits and activeSkillCount directly, then compare the ids of the returned rows. Below level 5
 * an offer asks for three attack entries; from level 5 on the number is drawn, and passives fill
 * the rest. Skills stop at level 5 here, so owning one at 5 closes its row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "UnitFixture.h"
#include "platform/Random.h"

namespace tqv::test {
namespace {

class SkillOfferTest : public UnitFixture {
protected:
    static const SkillData& Row(int id) { return *DataManager::Instance()->Skill().GetByDataId(id); }

    // Owns the skill at the level.
    static PlayerSkill* Own(SinglePlayer& player, int id, int level) {
        PlayerSkill* skill = player.CreatePlayerSkill(id);
        // A fatal assertion cannot be used in a function that returns a value, so a failed
        // creation is recorded here and the null is guarded against and passed on.
        EXPECT_NE(skill, nullptr) << id;
        if (skill)
            skill->level = level;
        return skill;
    }

    static std::vector<int> ListIds(const SinglePlayer& player) {
        std::vector<int> ids;
        for (const PlayerSkill* skill : player.HasPlayerSkills())
            ids.push_back(skill->skillId);
        return ids;
    }

    static bool IsType(int id, const std::string& type) { return Row(id).SkillType == type; }
};

TEST_F(SkillOfferTest, BelowLevelFiveFewAttackRowsAreTopedUpWithAPassiveUnshuffled) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    // Fourteen attack skills are owned in the end, so the limit is raised to keep the slots from
    // counting as full. Just 1 and 9 stay below level 5, which leaves two attack rows for the
    // three entries asked for, and a passive takes the third place.
    player->skillAttackMaxCount = 20;
    for (int id : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15})
        Own(*player, id, 5);
    Own(*player, 9, 4);
    player->level = 3;
    const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set<int>(offer.begin(), offer.begin() + 2), (std::set<int>{1, 9}));
    EXPECT_TRUE(IsType(offer[2], "passive"));
    EXPECT_EQ(player->activeSkillCount, 3) << "counts the attack entries asked for";
}

TEST_F(SkillOfferTest, FromLevelFiveALateRunAsksForOneAttackEntry) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    player->level = 5;
    // A count this high marks a late run: one attack entry is asked for without further draws, and
    // the count moves from 42 to 43.
    player->activeSkillCount = 42;
    const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_TRUE(IsType(offer[0], "attack") || IsType(offer[0], "baseAttack"));
    EXPECT_TRUE(IsType(offer[1], "passive"));
    EXPECT_TRUE(IsType(offer[2], "passive"));
    EXPECT_EQ(player->activeSkillCount, 43);
}

TEST_F(SkillOfferTest, FromLevelFiveEachFurtherAttackEntryIsADrawAtFortyPercent) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    player->level = 5;
    std::set<int> attackCounts;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        platform::Random::Engine().Seed(seed);
        // Seeded like the engine, it foretells the offer's draws. This holds only while the offer
        // spends its first two random values on the two trials; a draw placed ahead of them would
        // shift the results. Values of 0.3 and 0.7, for example, give 1 + 1 = 2 attack entries and
        // one passive.
        platform::Random script(seed);
        int expected = 1;
        for (int trial = 0; trial < 2; ++trial)
            expected += script.Value() <= 0.4f;
        player->activeSkillCount = 0;
        const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
        ASSERT_EQ(offer.size(), 3u);
        const auto attacks =
            std::count_if(offer.begin(), offer.end(), [](int id) { return !IsType(id, "passive"); });
        EXPECT_EQ(attacks, expected) << seed;
        EXPECT_EQ(player->activeSkillCount, expected);
        attackCounts.insert(expected);
    }
    // Makes sure the 30 seeds cover every possible outcome, so that no branch goes untested.
    EXPECT_EQ(attackCounts, (std::set<int>{1, 2, 3}));
}

TEST_F(SkillOfferTest, NothingLeftToOfferGivesTheEtcPicks) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    // Closes every way to a normal offer: the one owned skill is at its maximum, it fills the
    // single active slot, and no passive slot exists. The two etc picks then stand alone, without
    // being filled up to three.
    player->basePlayerSkill->level = 5;
    player->skillAttackMaxCount = 1;
    player->skillPassiveMaxCount = 0;
    ASSERT_TRUE(player->IsActiveSkillSlotFull());
    const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()), (std::set<int>{98, 99}));
    EXPECT_EQ(offer.size(), 2u);
}

TEST_F(SkillOfferTest, AReadyBreakThroughLeadsTheOffer) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    player->basePlayerSkill->level = 5;
    // Base skill 1 at level 5 together with passive 59 makes record 31 ready. It comes first and
    // the three usual attack entries follow, which gives four.
    Own(*player, 59, 1);
    player->level = 3;
    const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
    ASSERT_EQ(offer.size(), 4u) << "below level 5 the attack entries come on top";
    EXPECT_EQ(offer[0], 31);
}

TEST_F(SkillOfferTest, FullActiveSlotsOfferOnlyOwnedActiveSkillsBelowTheirMaximum) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    Own(*player, 2, 5);
    for (int id : {3, 4, 5})
        Own(*player, id, 1);
    // Five active skills fill the slots, so unowned ones are out, and 2 is already at its maximum.
    // That leaves 1, 3, 4 and 5 for three distinct places; the rounds repeat because the choice is
    // random.
    ASSERT_TRUE(player->IsActiveSkillSlotFull());
    player->level = 3;
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 3u);
        for (int id : offer)
            EXPECT_TRUE(std::set<int>({1, 3, 4, 5}).count(id)) << id;
    }
}

TEST_F(SkillOfferTest, BreakThroughTakesThePlaceOfItsActivePreSkillAndKeepsThePassive) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    PlayerSkill* pre = Own(*player, 2, 5);
    Own(*player, 3, 1);
    Own(*player, 61, 1);
    ASSERT_EQ(ListIds(*player), (std::vector<int>{1, 2, 3, 61}));

    player->OnSelectedSkills(Row(41));
    // The new skill takes the list position of 2 instead of being appended, and passive 61, which
    // it also needed, is kept.
    EXPECT_EQ(ListIds(*player), (std::vector<int>{1, 41, 3, 61}));
    EXPECT_EQ(Recording(pre)->clears, 1);
    EXPECT_EQ(player->GetSkillLevel(2), 0);
    EXPECT_EQ(player->GetSkillLevel(41), 1);

    // Skill 2 is no longer owned but must not return as a new pick, and 41 is not offered for a
    // further level.
    for (int round = 0; round < 30; ++round) {
        const std::vector<int> offer = Ids(player->GetSinglePlaySelectSkills());
        EXPECT_EQ(std::count(offer.begin(), offer.end(), 2), 0) << "the replaced pre-skill";
        EXPECT_EQ(std::count(offer.begin(), offer.end(), 41), 0);
    }
}

TEST_F(SkillOfferTest, BreakThroughOfTheBaseAttackBecomesTheBaseSkill) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    Own(*player, 59, 1);
    player->OnSelectedSkills(Row(31));
    EXPECT_EQ(ListIds(*player), (std::vector<int>{31, 59}));
    // The base skill pointer has to follow the replacement, or the player would go on attacking
    // with the skill just removed.
    ASSERT_NE(player->basePlayerSkill, nullptr);
    EXPECT_EQ(player->basePlayerSkill->skillId, 31);
}

TEST_F(SkillOfferTest, BoxDrawLevelsTheOnlyOpenSkillToItsMaximumThenGivesGold) {
    SinglePlayer* player = SpawnPlayer({});
    Own(*player, 2, 3);
    // Each drawn row counts towards the maximum within the same draw: from level 3 there is room
    // for two levels, and the other three draws turn to gold.
    EXPECT_EQ(Ids(player->CanLevelUpSkills(5)), (std::vector<int>{2, 2, 99, 99, 99}));
}

TEST_F(SkillOfferTest, BoxDrawWithActiveAndPassiveRowsLevelsBothWithinTheirMaximum) {
    SinglePlayer* player = SpawnPlayer({});
    Own(*player, 2, 4);
    Own(*player, 51, 3);
    const std::vector<int> drawn = Ids(player->CanLevelUpSkills(5));
    // Skill 2 has one level left and 51 has two, so three draws are level-ups in either order and
    // gold starts at index 3.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 51), 2);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 99), 2);
    EXPECT_EQ(drawn[3], 99);
}

// Reuses the helpers of SkillOfferTest with a single template withheld. The tests declared on the
// base fixture do not run again under this one.
class MissingSkillTemplateTest : public SkillOfferTest {
protected:
    std::set<std::string> MissingTemplates() const override { return {"SinglePlaySkillTornado"}; }
};

TEST_F(MissingSkillTemplateTest, APickWithoutItsTemplateIsSkipped) {
    SinglePlayer* player = SpawnPlayer({{1, 1}});
    // Row 12 exists in the data but cannot be built, so the pick must leave the owned list as it
    // was, with no null entry added.
    player->OnSelectedSkills(Row(12));
    EXPECT_EQ(ListIds(*player), (std::vector<int>{1}));
    EXPECT_EQ(player->GetSkillLevel(12), 0);
}

}  // namespace
}  // namespace tqv::test
