// The skill catalogue over the shipped skill table. Every record's template is registered, as in
// a complete build, except where a test says otherwise.
#include <string>
#include <vector>

#include "PlayerSkillFixture.h"
#include "battle/Skill.h"
#include "platform/Templates.h"

namespace tqv::test {
namespace {

// A null row becomes -1, an id none of the expected lists holds, so a null entry shows up as a
// mismatch in the comparison instead of crashing the test.
std::vector<int> Ids(const Skill::List& list) {
    std::vector<int> ids;
    for (const SkillData* row : list)
        ids.push_back(row ? row->Id : -1);
    return ids;
}

// The expected ids by kind. Their order matters, because the tests compare whole vectors element
// by element. The single-level ids are kept apart since some catalogue lists include them and
// others leave them out. Note that 13 belongs to the base attacks, which is why kAttack skips it.
const std::vector<int> kAttack = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
const std::vector<int> kAttackSingleLevel = {41, 42, 43, 44, 45, 46, 47};
const std::vector<int> kBase = {1, 13, 17, 18, 19, 22};
const std::vector<int> kBaseSingleLevel = {31, 32, 33, 34, 35, 36};
const std::vector<int> kPassive = {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};

// Appends the parts in the order given, without sorting or dropping duplicates, so an expected
// list can state which group the catalogue puts first.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class SkillCatalogueTest : public PlayerSkillFixture {
protected:
    // Registers an empty template for each record that has none yet, since the catalogue's offers
    // leave out skills whose template is not registered. The check keeps templates that are
    // already registered as they are.
    void SetUp() override {
        PlayerSkillFixture::SetUp();
        for (const SkillData& row : DataManager::Instance()->Skill().All())
            if (!platform::Templates::IsRegistered(row.TemplateKey))
                platform::Templates::Register(row.TemplateKey, [](platform::GameObject&) {});
    }
};

TEST_F(SkillCatalogueTest, PredicatesByRecord) {
    struct Case {
        int id;
        bool base, attack, passive, etc, active, breakThrough, hp, gold;
    };
    // One record or two for each kind. Break-through is a property beside the type: 31 is still a
    // base attack and 45 still an attack, and both count as active. The passive 51 is not active,
    // and 98 and 99 belong to none of the fighting kinds.
    const Case cases[] = {
        {1, true, false, false, false, true, false, false, false},
        {2, false, true, false, false, true, false, false, false},
        {31, true, false, false, false, true, true, false, false},
        {45, false, true, false, false, true, true, false, false},
        {51, false, false, true, false, false, false, false, false},
        {98, false, false, false, true, false, false, true, false},
        {99, false, false, false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SkillData* row = Skill::Find(c.id);
        // The lines below dereference the row, so a missing record ends the whole test here.
        ASSERT_NE(row, nullptr);
        // Compares addresses: both look-ups must hand out the same record, not equal copies.
        EXPECT_EQ(Skill::GetSkillData(c.id), row);
        EXPECT_EQ(Skill::IsBaseAttackSkill(*row), c.base);
        EXPECT_EQ(Skill::IsAttackSkill(*row), c.attack);
        EXPECT_EQ(Skill::IsPassiveSkill(*row), c.passive);
        EXPECT_EQ(Skill::IsPassiveSkill(c.id), c.passive);
        EXPECT_EQ(Skill::IsEtcSkill(*row), c.etc);
        EXPECT_EQ(Skill::IsActiveSkill(*row), c.active);
        EXPECT_EQ(Skill::IsActiveSkill(c.id), c.active);
        EXPECT_EQ(Skill::IsBreakThroughSkill(*row), c.breakThrough);
        EXPECT_EQ(Skill::IsHp(*row), c.hp);
        EXPECT_EQ(Skill::IsGold(*row), c.gold);
    }
}

TEST_F(SkillCatalogueTest, TypeNamesMatchExactly) {
    struct Case {
        const char* type;
        bool base, attack, passive, etc;
    };
    const Case cases[] = {
        {"baseAttack", true, false, false, false}, {"BaseAttack", false, false, false, false},
        {"attack", false, true, false, false},     {"Attack", false, false, false, false},
        {"passive", false, false, true, false},    {"etc", false, false, false, true},
        {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Skill::IsBaseAttackSkill(std::string(c.type)), c.base);
        EXPECT_EQ(Skill::IsAttackSkill(std::string(c.type)), c.attack);
        EXPECT_EQ(Skill::IsPassiveSkill(std::string(c.type)), c.passive);
        EXPECT_EQ(Skill::IsEtcSkill(std::string(c.type)), c.etc);
    }
    // Listing by type is as strict about case as the predicates, and an unknown type gives an
    // empty list.
    EXPECT_TRUE(Skill::GetAllBySkillType("BaseAttack").empty());
}

TEST_F(SkillCatalogueTest, CatalogueListsInTableOrder) {
    struct Case {
        const char* name;
        Skill::List list;
        std::vector<int> ids;
    };
    // Several names differ only in the final s. AllAttackSkill includes the single-level ids 41 to
    // 47, while AllAttackSkills stops at 15; the base attack pair differs the same way. The
    // passive pair matches here only because every template is registered. Lists that mix kinds
    // run group by group, not by id: AllActiveSkills gives the attacks 2 to 15 first and then 1,
    // 13 and the other base attacks.
    const Case cases[] = {
        {"AllEtcSkills", Skill::AllEtcSkills(), {98, 99}},
        {"AllAttackSkill", Skill::AllAttackSkill(), Join({kAttack, kAttackSingleLevel})},
        {"AllPassiveSkill", Skill::AllPassiveSkill(), kPassive},
        {"AllBaseAttackSkill", Skill::AllBaseAttackSkill(),
         Join({{1, 13, 17, 18, 19, 22}, kBaseSingleLevel})},
        {"AllAttackSkills", Skill::AllAttackSkills(), kAttack},
        {"AllPassiveSkills", Skill::AllPassiveSkills(), kPassive},
        {"AllBaseAttackSkills", Skill::AllBaseAttackSkills(), kBase},
        {"AllBreakThroughSkills", Skill::AllBreakThroughSkills(),
         Join({kBaseSingleLevel, kAttackSingleLevel})},
        {"AllActiveSkills", Skill::AllActiveSkills(), Join({kAttack, kBase})},
        {"AllAttackAndPassiveSkills", Skill::AllAttackAndPassiveSkills(), Join({kAttack, kPassive})},
        {"AllSkills", Skill::AllSkills(),
         Join({kAttack, kBase, kPassive, kBaseSingleLevel, kAttackSingleLevel})},
        {"GetAllBySkillType", Skill::GetAllBySkillType("passive"), kPassive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(c.list), c.ids);
    }
    EXPECT_EQ(Skill::GoldSkillData()->Id, Skill::GOLD_SKILL_DATA_ID);
    EXPECT_EQ(Skill::HpSkillData()->Id, Skill::HP_SKILL_DATA_ID);
}

TEST_F(SkillCatalogueTest, BreakThroughRelations) {
    const SkillData& hellFire = *Skill::Find(31);
    EXPECT_EQ(Ids(Skill::GetPreSkills(hellFire)), (std::vector<int>{1, 59}));
    // The flora passive (59) leads to two break-through skills.
    EXPECT_EQ(Ids(Skill::GetBreakThroughSkills(59)), (std::vector<int>{31, 47}));
    // With several break-through skills to choose from, the single form gives the first of the
    // list, so 59 yields 31 and not 47.
    EXPECT_EQ(Skill::GetBreakThroughSkill(59)->Id, 31);
    EXPECT_EQ(Skill::GetBreakThroughSkill(*Skill::Find(8))->Id, 45);
    // A break-through skill leads to no further one, and the answer is then null.
    EXPECT_EQ(Skill::GetBreakThroughSkill(31), nullptr);
    // The results are joined per input skill and duplicates stay: 1 gives 31, 59 gives 31 and 47,
    // and 9 gives 45. A caller that needs each skill once has to filter the list itself.
    EXPECT_EQ(Ids(Skill::AllBreakThroughSkill({Skill::Find(1), Skill::Find(59), Skill::Find(9)})),
              (std::vector<int>{31, 31, 47, 45}));
}

// The table has no 4040. The look-ups answer null, and the predicates that take an id turn that
// into false, so callers may ask about an unknown id.
TEST_F(SkillCatalogueTest, MissingIdsGiveNone) {
    EXPECT_EQ(Skill::Find(4040), nullptr);
    EXPECT_EQ(Skill::GetSkillData(4040), nullptr);
    EXPECT_FALSE(Skill::IsActiveSkill(4040));
    EXPECT_FALSE(Skill::IsPassiveSkill(4040));
}

TEST_F(SkillCatalogueTest, OffersLeaveOutSkillsWithoutATemplate) {
    // SetUp has registered every template, so the registry must be emptied before all but 2, 51
    // and 31 are put back.
    platform::Templates::ClearRegistry();
    for (const SkillData& row : DataManager::Instance()->Skill().All())
        if (row.Id != 2 && row.Id != 51 && row.Id != 31)
            platform::Templates::Register(row.TemplateKey, [](platform::GameObject&) {});
    EXPECT_FALSE(Skill::IsBuilt(*Skill::Find(2)));
    EXPECT_TRUE(Skill::IsBuilt(*Skill::Find(3)));

    // An empty list also lacks the id, so these checks alone would pass if a list lost everything;
    // the size check at the end rules that out for the attacks.
    const auto lacks = [](const Skill::List& list, int id) {
        return std::none_of(list.begin(), list.end(), [id](const SkillData* row) { return row->Id == id; });
    };
    EXPECT_TRUE(lacks(Skill::AllAttackSkills(), 2));
    EXPECT_TRUE(lacks(Skill::AllActiveSkills(), 2));
    EXPECT_TRUE(lacks(Skill::AllPassiveSkills(), 51));
    EXPECT_TRUE(lacks(Skill::AllBreakThroughSkills(), 31));
    EXPECT_TRUE(lacks(Skill::AllSkills(), 51));
    // The lists without the final s ignore registration and still hold the skills that have no
    // template.
    EXPECT_FALSE(lacks(Skill::AllAttackSkill(), 2));
    EXPECT_FALSE(lacks(Skill::AllPassiveSkill(), 51));
    // Break-through relations ignore registration too: 1 still leads to 31, though
    // AllBreakThroughSkills no longer offers it.
    EXPECT_EQ(Skill::GetBreakThroughSkill(1)->Id, 31);
    // Exactly one attack is gone: 12 of the 13 remain.
    EXPECT_EQ(Skill::AllAttackSkills().size(), kAttack.size() - 1);
}

}  // namespace
}  // namespace tqv::test
