// Look-ups and draws of the table managers, each over a small data set: first match in document
// order, none when absent, list results in document order.
#include <gtest/gtest.h>

#include <set>

#include "support/TestTables.h"

namespace tqv {
namespace {

using test::BuildFrom;
using test::Table;

// Stands for "no row" in the expectations. The rows written in these tests don't use -1 as an Id,
// so it can't be mistaken for a match.
constexpr int kNone = -1;

// Reduces a look-up result to a number, so a failed check prints row Ids instead of addresses and
// a null result needs no separate case.
template <typename Row>
int IdOf(const Row* row) {
    return row ? row->Id : kNone;
}

// Keeps the order of the list, so comparing with a literal vector checks the order as well as the
// members. The pointers must not be null.
template <typename Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) {
        ids.push_back(row->Id);
    }
    return ids;
}

std::shared_ptr<const DataManager> Build(std::map<std::string, std::string> documents) {
    auto built = BuildFrom(std::move(documents));
    // A function that returns a value can't use ASSERT, so a failed build is reported here but
    // doesn't stop the test. The caller has to check the root before going on to use it.
    EXPECT_TRUE(built.root) << built.error;
    return built.root;
}

// "<Id>1</Id><A>x</A>" from {1, "A", "x"}-like lists of field pairs.
std::string Row(int id, const std::vector<std::pair<std::string, std::string>>& fields) {
    // Values are inserted without escaping, so they must not hold markup characters. Row(10,
    // {{"Chapter", "2"}}) gives "<Id>10</Id><Chapter>2</Chapter>".
    std::string row = "<Id>" + std::to_string(id) + "</Id>";
    for (const auto& [name, value] : fields) {
        row += "<" + name + ">" + value + "</" + name + ">";
    }
    return row;
}

// Makes a draw predictable: the returned generator ignores the total and answers with the given
// roll, which should lie from 0 up to but not including the total. When bound is given it receives
// that total, and it must outlive the generator's use.
RandomBelow Fixed(std::int64_t roll, std::int64_t* bound = nullptr) {
    return [roll, bound](std::int64_t total) {
        if (bound) {
            *bound = total;
        }
        return roll;
    };
}

TEST(TableLookup, IdFindsItsRowWhateverTheDocumentOrderAndSpread) {
    struct Case {
        std::vector<int> ids;
        std::vector<int> absent;
    };
    // The first set is sparse, unsorted and has a negative Id; the second is close together with a
    // gap at 4 and 5. The absent Ids lie just outside the range or inside the gaps, where an index
    // by position or a binary search would slip first.
    const Case cases[] = {
        {{30, -4, 10, 20, 1000}, {-5, 0, 15, 31, 999, 1001}},
        {{3, 1, 2, 6}, {0, 4, 5, 7, -1}},
    };
    for (const auto& [ids, absent] : cases) {
        std::vector<std::string> rows;
        for (const int id : ids) {
            // Chapter is twice the Id, so the check below proves that the right row came back and
            // not just a row with the right Id.
            rows.push_back(Row(id, {{"Chapter", std::to_string(id * 2)}}));
        }
        const auto data = Build({{"ChapterData", Table("ChapterData", rows)}});
        ASSERT_TRUE(data);
        for (const int id : ids) {
            ASSERT_EQ(IdOf(data->Chapter().GetByDataId(id)), id);
            EXPECT_EQ(data->Chapter().GetByDataId(id)->Chapter, id * 2);
        }
        for (const int id : absent) {
            EXPECT_EQ(IdOf(data->Chapter().GetByDataId(id)), kNone) << id;
        }
        // Whatever index serves the look-up, the row list itself must stay in document order, so
        // 30 is still first in the first case.
        EXPECT_EQ(data->Chapter().All()[0].Id, ids[0]);
    }
}

TEST(TableLookup, ChapterGameAndTimelines) {
    // Chapter 2 appears in rows 10 and 12 so that the first match can be told from the last. The
    // sequence keys include "s1", which differs only in case, and a row with no key.
    const auto data = Build({
        {"ChapterData", Table("ChapterData", {Row(10, {{"Chapter", "2"}}), Row(11, {{"Chapter", "1"}}),
                                              Row(12, {{"Chapter", "2"}})})},
        {"GameData", Table("GameData", {Row(5, {{"SequenceKey", "S1"}})})},
        {"SequenceData",
         Table("SequenceData", {Row(3, {{"SequenceKey", "S1"}}), Row(1, {{"SequenceKey", "s1"}}),
                                Row(2, {{"SequenceKey", "S1"}}), Row(4, {})})},
        {"ChallengeSequenceData",
         Table("ChallengeSequenceData", {Row(9, {{"SequenceKey", "1"}}), Row(2, {{"SequenceKey", "2"}}),
                                         Row(5, {{"SequenceKey", "1"}})})},
        {"ChapterDropData",
         Table("ChapterDropData", {Row(1, {{"GroupId", "4"}}), Row(2, {{"GroupId", "4"}})})},
    });
    ASSERT_TRUE(data);
    EXPECT_EQ(IdOf(data->Chapter().GetByChapter(2)), 10);
    // Row 11 holds chapter 1 and comes after row 10, so the previous chapter is found by its
    // number and not by its place in the document.
    EXPECT_EQ(IdOf(data->Chapter().GetBeforeChapter(2)), 11);
    EXPECT_EQ(IdOf(data->Chapter().GetBeforeChapter(1)), kNone);
    EXPECT_EQ(IdOf(data->Chapter().GetByChapter(7)), kNone);
    // Row 12 loses to row 10 in the look-up by chapter but must still be reachable by its own Id.
    EXPECT_EQ(IdOf(data->Chapter().GetByDataId(12)), 12);
    EXPECT_EQ(IdOf(data->Chapter().GetByDataId(99)), kNone);
    EXPECT_EQ(IdOf(data->Game().Find(5)), 5);
    // Row 3 stands before row 2 in the document, so {3, 2} shows that the result isn't sorted by
    // Id.
    EXPECT_EQ(Ids(data->ChapterSequence().GetAllBySequenceKey("S1")), (std::vector<int>{3, 2}));
    EXPECT_TRUE(data->ChapterSequence().GetAllBySequenceKey("S2").empty());
    // This key is a number here, unlike the text key of the chapter sequences.
    EXPECT_EQ(Ids(data->ChallengeSequence().GetAllBySequenceKey(1)), (std::vector<int>{9, 5}));
    EXPECT_EQ(Ids(data->ChapterDrop().GetAllByGroupId(4)), (std::vector<int>{1, 2}));
    ASSERT_EQ(data->Chapter().All().size(), 3u);
    EXPECT_EQ(data->Chapter().All()[2].Id, 12);
}

TEST(TableLookup, WeightedDrawsWithFixedRolls) {
    // Pool 1 has weights 3 and 1, so rolls 0 to 2 fall on row 1 and roll 3 on row 3. In pool 4 a
    // negative weight sits between two of 2000000000, to show that it neither gets drawn nor
    // shifts the rows after it.
    const auto data = Build({
        {"MapData",
         Table("MapData",
               {Row(1, {{"PoolId", "1"}, {"Prob", "3"}}), Row(2, {{"PoolId", "2"}, {"Prob", "5"}}),
                Row(3, {{"PoolId", "1"}, {"Prob", "1"}}), Row(4, {{"PoolId", "3"}, {"Prob", "0"}}),
                Row(5, {{"PoolId", "4"}, {"Prob", "2000000000"}}), Row(6, {{"PoolId", "4"}, {"Prob", "-5"}}),
                Row(7, {{"PoolId", "4"}, {"Prob", "2000000000"}})})},
        {"MobPoolData", Table("MobPoolData", {Row(1, {{"PoolId", "8"}, {"Prob", "0"}}),
                                              Row(2, {{"PoolId", "8"}, {"Prob", "2"}})})},
    });
    ASSERT_TRUE(data);
    struct Case {
        int poolId;
        std::int64_t roll;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 1},          {1, 2, 1},          {1, 3, 3},           // weights 3 and 1
        {3, 0, kNone},                                               // every weight 0
        {9, 0, kNone},                                               // no rows
        {4, 1999999999, 5}, {4, 2000000000, 7}, {4, 3999999999, 7},  // a 64-bit total; -5 never drawn
    };
    for (const auto& [poolId, roll, expected] : cases) {
        EXPECT_EQ(IdOf(data->Map().GetDataInPool(poolId, Fixed(roll))), expected) << poolId << " " << roll;
    }
    std::int64_t bound = 0;
    data->Map().GetDataInPool(4, Fixed(0, &bound));
    // The total is exactly twice 2000000000. A sum that included the -5 would give 3999999995, and
    // a 32-bit sum would overflow.
    EXPECT_EQ(bound, 4000000000);
    // Row 1 has weight 0, so even the lowest roll must pass over it.
    EXPECT_EQ(IdOf(data->MobPool().GetDataInPool(8, Fixed(0))), 2);
    // Without a generator the roll is random, but row 2 holds the whole weight, so the result is
    // still certain.
    EXPECT_EQ(IdOf(data->MobPool().GetDataInPool(8)), 2);  // the fresh generator
}

TEST(TableLookup, MapPoolByChapterStageRangeAndSize) {
    // Rows 1 and 2 differ only in size, and row 3 shares its size with row 1 but belongs to
    // another chapter, so a look-up that dropped one of the conditions would have a different set
    // to draw from.
    const auto data = Build({{"MapPoolData", Table("MapPoolData", {Row(1, {{"Chapter", "1"},
                                                                           {"MinStage", "2"},
                                                                           {"MaxStage", "4"},
                                                                           {"CoordinateSize", "2,2"},
                                                                           {"Prob", "1"}}),
                                                                   Row(2, {{"Chapter", "1"},
                                                                           {"MinStage", "2"},
                                                                           {"MaxStage", "4"},
                                                                           {"CoordinateSize", "3,3"},
                                                                           {"Prob", "1"}}),
                                                                   Row(3, {{"Chapter", "2"},
                                                                           {"MinStage", "1"},
                                                                           {"MaxStage", "9"},
                                                                           {"CoordinateSize", "2,2"},
                                                                           {"Prob", "1"}})})}});
    ASSERT_TRUE(data);
    EXPECT_EQ(IdOf(data->MapPool().GetData(1, 2, "2,2", Fixed(0))), 1);
    // Stage 4 equals MaxStage and still matches, as stage 2 did for MinStage above; stages 5 and 1
    // just outside the range find nothing.
    EXPECT_EQ(IdOf(data->MapPool().GetData(1, 4, "3,3", Fixed(0))), 2);
    EXPECT_EQ(IdOf(data->MapPool().GetData(1, 5, "2,2", Fixed(0))), kNone);
    EXPECT_EQ(IdOf(data->MapPool().GetData(1, 1, "2,2", Fixed(0))), kNone);
    // This draw goes by size alone, across chapters and stages. Rows 1 and 3 have size "2,2" and
    // weight 1 each, so roll 1 passes row 1 and lands on row 3.
    EXPECT_EQ(IdOf(data->MapPool().GetMapKeyInPool("2,2", Fixed(1))), 3);
    // The size is compared as text, so a space after the comma is enough to match nothing.
    EXPECT_EQ(IdOf(data->MapPool().GetMapKeyInPool("2, 2", Fixed(0))), kNone);
}

TEST(TableLookup, MobsSkillsPlayersAndBuddies) {
    const auto data = Build({
        {"MobSkillPatternData",
         Table("MobSkillPatternData",
               {Row(5, {{"PatternId", "2"}}), Row(3, {{"PatternId", "2"}}), Row(4, {{"PatternId", "0"}})})},
        {"SkillLevelData", Table("SkillLevelData", {Row(1, {{"SkillId", "7"}, {"Level", "1"}}),
                                                    Row(2, {{"SkillId", "7"}, {"Level", "2"}}),
                                                    Row(3, {{"SkillId", "7"}, {"Level", "2"}})})},
        {"BuddyLevelData", Table("BuddyLevelData", {Row(1, {{"Level", "1"}}), Row(2, {{"Level", "2"}})})},
        {"BuddyBreakThroughData",
         Table("BuddyBreakThroughData",
               {Row(1, {{"Step", "0"}}), Row(2, {{"Step", "3"}}), Row(3, {{"Step", "1"}})})},
    });
    ASSERT_TRUE(data);
    EXPECT_EQ(Ids(data->MobSkillPattern().GetAllByPatternId(2)), (std::vector<int>{5, 3}));
    // Rows 2 and 3 share skill 7 and level 2, and the earlier one wins.
    EXPECT_EQ(IdOf(data->SkillLevel().GetLevelData(7, 2)), 2);
    EXPECT_EQ(IdOf(data->SkillLevel().GetLevelData(7, 3)), kNone);
    EXPECT_EQ(IdOf(data->BuddyLevel().GetByLevel(2)), 2);
    EXPECT_EQ(IdOf(data->BuddyLevel().GetByLevel(3)), kNone);
    EXPECT_EQ(IdOf(data->BuddyBreakThrough().GetByStep(1)), 3);
    // The highest step is in the middle row, so taking the step of the last row would give 1
    // instead of 3.
    EXPECT_EQ(data->BuddyBreakThrough().GetMaxStep(), 3);
    // With no break-through data given the maximum is 0, which is also a step that a real row can
    // have.
    EXPECT_EQ(Build({})->BuddyBreakThrough().GetMaxStep(), 0);
}

TEST(TableLookup, LevelByExperienceAtTheBoundaries) {
    // Levels 3 and 4 both need 300, to show how a tie is settled. Account and player levels get
    // the same rows, so one list of cases covers both managers.
    const std::vector<std::string> rows = {
        "<Id>1</Id><Level>1</Level><Exp>0</Exp>", "<Id>2</Id><Level>2</Level><Exp>100</Exp>",
        "<Id>3</Id><Level>3</Level><Exp>300</Exp>", "<Id>4</Id><Level>4</Level><Exp>300</Exp>"};
    const auto data = Build({{"AccountLevelData", Table("AccountLevelData", rows)},
                             {"PlayerLevelData", Table("PlayerLevelData", rows)}});
    ASSERT_TRUE(data);
    struct Case {
        std::int64_t exp;
        int reached;
        int next;
    };
    // A level is reached at exactly its Exp: 99 is still row 1 and 100 is row 2. At 300 the tie
    // goes to row 3, and there is no next row, because the next one must need strictly more and
    // row 4 needs the same. Below zero nothing is reached and row 1 is next.
    const Case cases[] = {{-1, kNone, 1}, {0, 1, 2},       {99, 1, 2},       {100, 2, 3},
                          {299, 2, 3},    {300, 3, kNone}, {10000, 3, kNone}};
    for (const auto& [exp, reached, next] : cases) {
        EXPECT_EQ(IdOf(data->AccountLevel().GetByExp(exp)), reached) << exp;
        EXPECT_EQ(IdOf(data->AccountLevel().GetNextByExp(exp)), next) << exp;
        EXPECT_EQ(IdOf(data->PlayerLevel().GetByExp(exp)), reached) << exp;
        EXPECT_EQ(IdOf(data->PlayerLevel().GetNextByExp(exp)), next) << exp;
    }
    EXPECT_EQ(data->AccountLevel().GetExpByLevel(2), 100);
    // An unknown level gives 0, which is also the Exp of level 1, so a caller can't tell the two
    // apart from this value.
    EXPECT_EQ(data->AccountLevel().GetExpByLevel(9), 0);
    EXPECT_EQ(data->PlayerLevel().GetExpByLevel(3), 300);
    // Row 4 can't be reached by experience because of the tie, but the look-up by level still
    // finds it.
    EXPECT_EQ(IdOf(data->PlayerLevel().GetByLevel(4)), 4);
    EXPECT_EQ(IdOf(Build({})->PlayerLevel().GetByExp(5)), kNone);
}

TEST(TableLookup, CubesAndLandTilesByExactText) {
    const auto data = Build({
        {"CubeData", Table("CubeData", {Row(1, {{"CubeKey", "Grass"}}), Row(2, {{"CubeKey", "grass"}})})},
        {"LandTileData",
         Table("LandTileData", {Row(1, {{"Coordinate", "3,4"}}), Row(2, {{"Coordinate", "3,4"}})})},
    });
    ASSERT_TRUE(data);
    // The two cube keys differ only in case, so finding row 2 shows that case counts; "GRASS"
    // matches neither.
    EXPECT_EQ(IdOf(data->Cube().GetByKey("grass")), 2);
    EXPECT_EQ(IdOf(data->Cube().GetByKey("GRASS")), kNone);
    // Both rows carry the same coordinate and the first is returned. A coordinate is matched as
    // plain text, so neither a space nor another separator is forgiven.
    EXPECT_EQ(IdOf(data->LandTile().GetLandTileDataByCoord("3,4")), 1);
    EXPECT_EQ(IdOf(data->LandTile().GetLandTileDataByCoord("3, 4")), kNone);
    EXPECT_EQ(IdOf(data->LandTile().GetLandTileDataByCoord("3;4")), kNone);
}

TEST(TableLookup, AccountLevelProductsAndContentUnlocks) {
    // Fields left out of the unlock rows read as 0: row 2 has no PlayChapter, row 3 no
    // ClearChapter and row 1 no EvolveDataId. The list results below depend on that.
    const auto data = Build({
        {"AccountLevelProductData",
         Table("AccountLevelProductData",
               {Row(1, {{"AccountLevelProductType", "Normal"}, {"MinLevel", "1"}, {"MaxLevel", "10"}}),
                Row(2, {{"AccountLevelProductType", "Premium"}, {"MinLevel", "1"}, {"MaxLevel", "10"}}),
                Row(3, {{"AccountLevelProductType", "Normal"}, {"MinLevel", "11"}, {"MaxLevel", "20"}})})},
        {"AccountLevelProductRewardData",
         Table("AccountLevelProductRewardData",
               {Row(1, {{"Level", "1"}}), Row(2, {{"Level", "10"}}), Row(3, {{"Level", "11"}})})},
        {"ContentUnlockData", Table("ContentUnlockData", {Row(1, {{"ContentType", "Shop"},
                                                                  {"AccountLevel", "0"},
                                                                  {"ClearChapter", "1"},
                                                                  {"PlayChapter", "3"}}),
                                                          Row(2, {{"ContentType", "Patrol"},
                                                                  {"AccountLevel", "5"},
                                                                  {"EvolveDataId", "7"},
                                                                  {"ClearChapter", "4"}}),
                                                          Row(3, {{"ContentType", "Evolve"},
                                                                  {"AccountLevel", "6"},
                                                                  {"EvolveDataId", "8"},
                                                                  {"PlayChapter", "1"}})})},
    });
    ASSERT_TRUE(data);
    const auto& products = data->AccountLevelProduct();
    EXPECT_EQ(IdOf(products.GetByLevel(1, AccountLevelProductType::Normal)), 1);
    // Level 10 is the upper end of the range and still counts. Level 11 exists only for Normal, so
    // the same level with Premium finds nothing.
    EXPECT_EQ(IdOf(products.GetByLevel(10, AccountLevelProductType::Premium)), 2);
    EXPECT_EQ(IdOf(products.GetByLevel(11, AccountLevelProductType::Normal)), 3);
    EXPECT_EQ(IdOf(products.GetByLevel(11, AccountLevelProductType::Premium)), kNone);
    EXPECT_EQ(IdOf(data->AccountLevelProductReward().GetByLevel(10)), 2);
    // Both ends of the level range are included: rows at 1 and 10 are in, the row at 11 is out.
    EXPECT_EQ(Ids(data->AccountLevelProductReward().GetAllByMinLevelMaxLevel(1, 10)),
              (std::vector<int>{1, 2}));

    const auto& unlocks = data->ContentUnlock();
    EXPECT_EQ(IdOf(unlocks.GetByContentType(ContentType::Patrol)), 2);
    EXPECT_EQ(IdOf(unlocks.GetByContentType(ContentType::Challenge)), kNone);
    // Takes the rows whose AccountLevel is at most the given one: 0 and 5 pass, 6 doesn't.
    EXPECT_EQ(Ids(unlocks.GetAllByAccountLevel(5)), (std::vector<int>{1, 2}));
    // Compares ClearChapter in the same way: 1 in row 1 and the missing value in row 3 pass, 4 in
    // row 2 doesn't.
    EXPECT_EQ(Ids(unlocks.GetAllByChapter(1)), (std::vector<int>{1, 3}));
    // Here PlayChapter decides. Row 1 needs 3 and drops out, row 2 has none and passes, row 3
    // needs 1 and passes.
    EXPECT_EQ(Ids(unlocks.GetAllByPlayChapter(2)), (std::vector<int>{2, 3}));
    // The Ids can come in a vector or in a set. Row 1, which has no EvolveDataId, isn't picked up
    // by either call.
    EXPECT_EQ(Ids(unlocks.GetAllEvolve(std::vector<int>{8})), (std::vector<int>{3}));
    EXPECT_EQ(Ids(unlocks.GetAllEvolve(std::set<int>{7, 8})), (std::vector<int>{2, 3}));
}

TEST(TableLookup, CurrenciesAndJokerDecoding) {
    const auto data =
        Build({{"CurrencyData", Table("CurrencyData", {Row(1, {{"CurrencyType", "Gold"}}),
                                                       Row(2, {{"CurrencyType", "JokerRingEpic"}})})}});
    ASSERT_TRUE(data);
    EXPECT_EQ(IdOf(data->Currency().GetByCurrencyType(CurrencyType::JokerRingEpic)), 2);
    EXPECT_EQ(IdOf(data->Currency().GetByCurrencyType(CurrencyType::Diamond)), kNone);
    struct Case {
        CurrencyType currency;
        GearPartType part;
        GearGradeType grade;
    };
    // A joker currency splits into a part and the lowest numbered grade of its tier, so an Epic
    // joker gives Epic0. ScrollRing names a ring as well but is no joker, so both answers are
    // None.
    const Case cases[] = {
        {CurrencyType::JokerCosBottomsLegend, GearPartType::CosBottoms, GearGradeType::Legend0},
        {CurrencyType::JokerRingEpic, GearPartType::Ring, GearGradeType::Epic0},
        {CurrencyType::JokerCosHatEpic, GearPartType::CosHat, GearGradeType::Epic0},
        {CurrencyType::JokerCosBottomsElite, GearPartType::CosBottoms, GearGradeType::Elite0},
        {CurrencyType::JokerWPElite, GearPartType::WP, GearGradeType::Elite0},
        {CurrencyType::ScrollRing, GearPartType::None, GearGradeType::None},
        {CurrencyType::Gold, GearPartType::None, GearGradeType::None},
    };
    for (const auto& [currency, part, grade] : cases) {
        // Both functions are static and work on the enumeration value alone; they need no row in
        // the currency table.
        EXPECT_EQ(CurrencyDataManager::GetJokerPartType(currency), part) << EnumName(currency);
        EXPECT_EQ(CurrencyDataManager::GetJokerGradeType(currency), grade) << EnumName(currency);
    }
}

TEST(TableLookup, GearTables) {
    // GearGradeData points at a gear type by row Id, so type 2 is the Ring2 row. The Elite rows in
    // GearGradeUpData are out of grade order, to tell document order from grade order later on.
    const auto data = Build({
        {"GearTypeData",
         Table("GearTypeData", {Row(1, {{"GearType", "Las"}}), Row(2, {{"GearType", "Ring2"}})})},
        {"GearGradeData",
         Table("GearGradeData", {Row(10, {{"GearTypeDataId", "2"}, {"GearGradeType", "Legend1"}}),
                                 Row(11, {{"GearTypeDataId", "2"}, {"GearGradeType", "Epic0"}}),
                                 Row(12, {{"GearTypeDataId", "1"}, {"GearGradeType", "Epic0"}})})},
        {"GearGradeUpData",
         Table("GearGradeUpData",
               {Row(1, {{"GearGradeType", "Elite0"}, {"MaterialGearGradeType", "Elite0"}}),
                Row(2, {{"GearGradeType", "Elite2"}, {"MaterialGearGradeType", "Elite0"}}),
                Row(3, {{"GearGradeType", "Epic0"}, {"MaterialGearGradeType", "None"}}),
                Row(4, {{"GearGradeType", "Elite1"}, {"MaterialGearGradeType", "Rare"}})})},
        {"GearLevelData", Table("GearLevelData", {Row(1, {{"Level", "1"}}), Row(2, {{"Level", "2"}})})},
    });
    ASSERT_TRUE(data);
    const GearTypeData* ring = data->GearType().GetByGearType(GearType::Ring2);
    // Must stop the test on null, because ring is dereferenced below.
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Id, 2);
    EXPECT_EQ(IdOf(data->GearGrade().GetData(2, GearGradeType::Epic0)), 11);
    EXPECT_EQ(IdOf(data->GearGrade().GetByGearGradeTypeGearTypeData(GearGradeType::Legend1, *ring)), 10);
    // Makes a value one past the highest grade, which has no name of its own. The look-up must
    // answer "no row" for it, as it would for a grade that is simply absent.
    const auto aboveTop = static_cast<GearGradeType>(EnumValue(GearGradeType::Legend1) + 1);
    EXPECT_EQ(IdOf(data->GearGrade().GetData(2, aboveTop)), kNone);

    const auto& gradeUp = data->GearGradeUp();
    EXPECT_EQ(IdOf(gradeUp.GetByGradeType(GearGradeType::Elite2)), 2);
    EXPECT_EQ(Ids(gradeUp.GetDataByMaterialGradeType(GearGradeType::Elite0)), (std::vector<int>{1, 2}));
    // The first grade is the upper end and is left out, the second is the lower end and is
    // included. Elite0, Elite2 and Elite1 therefore match and the Epic0 row doesn't.
    EXPECT_EQ(Ids(gradeUp.GetDownGradeDatasByGradeType(GearGradeType::Epic0, GearGradeType::Elite0)),
              (std::vector<int>{1, 2, 4}));
    // With both ends equal the range is empty, although a row with that very grade exists.
    EXPECT_TRUE(gradeUp.GetDownGradeDatasByGradeType(GearGradeType::Epic0, GearGradeType::Epic0).empty());
    EXPECT_EQ(GearGradeUpDataManager::GetMaxGradeType(), GearGradeType::Legend1);
    EXPECT_EQ(IdOf(data->GearLevel().GetByLevel(2)), 2);
    EXPECT_EQ(IdOf(data->GearLevel().GetByLevel(3)), kNone);
}

TEST(TableLookup, RewardGroupsAndValuableDrops) {
    const auto data = Build({
        {"RewardData", Table("RewardData", {Row(5, {{"GroupId", "1"}}), Row(3, {{"GroupId", "2"}}),
                                            Row(4, {{"GroupId", "1"}}), Row(1, {{"GroupId", "1"}})})},
        {"ValuableDropData", Table("ValuableDropData", {Row(1, {{"ValuableModuleGroupId", "7"}}),
                                                        Row(2, {{"ValuableModuleGroupId", "8"}})})},
        {"ValuableModuleData",
         Table("ValuableModuleData", {Row(1, {{"GroupId", "7"}}), Row(2, {{"GroupId", "7"}})})},
    });
    ASSERT_TRUE(data);
    // Row 5 is the first of group 1 in the document, although row 1 has a lower Id.
    EXPECT_EQ(IdOf(data->Reward().GetDataByGroupId(1)), 5);
    EXPECT_EQ(Ids(data->Reward().GetAllByGroupId(1)), (std::vector<int>{5, 4, 1}));
    EXPECT_EQ(IdOf(data->Reward().GetDataByGroupId(9)), kNone);
    // Goes through two tables: drop row 1 names module group 7, and the modules of that group are
    // returned.
    const auto modules = data->ValuableDrop().GetModulesByDataId(1);
    ASSERT_TRUE(modules);
    EXPECT_EQ(Ids(*modules), (std::vector<int>{1, 2}));
    const auto empty = data->ValuableDrop().GetModulesByDataId(2);
    // Two kinds of nothing are kept apart. Drop row 2 exists but its group 8 has no modules, which
    // gives an empty list; there is no drop row 3, which gives no list at all.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(data->ValuableDrop().GetModulesByDataId(3));
}

TEST(TableLookup, QuestsAndAchievementChains) {
    // In the achievements, step 3 of group 2 stands before step 3 of group 1, so a chain that
    // followed the step alone would go wrong at row 3.
    const auto data = Build({
        {"DailyQuestData",
         Table("DailyQuestData", {Row(1, {{"QuestType", "Login"}}), Row(2, {{"QuestType", "Patrol"}}),
                                  Row(3, {{"QuestType", "Login"}})})},
        {"WeeklyQuestData", Table("WeeklyQuestData", {Row(1, {{"QuestType", "GearGet"}})})},
        {"AchievementData",
         Table("AchievementData", {Row(1, {{"GroupId", "1"}, {"Step", "1"}, {"QuestType", "MonsterKill"}}),
                                   Row(2, {{"GroupId", "1"}, {"Step", "2"}, {"QuestType", "MonsterKill"}}),
                                   Row(3, {{"GroupId", "2"}, {"Step", "3"}, {"QuestType", "Evolve"}}),
                                   Row(4, {{"GroupId", "1"}, {"Step", "3"}, {"QuestType", "MonsterKill"}})})},
        {"PeriodPointQuestData",
         Table("PeriodPointQuestData",
               {Row(1, {{"GroupId", "4"}, {"PeriodPointQuestType", "NewbieWeekly"}})})},
        {"PeriodPointQuestModuleData",
         Table("PeriodPointQuestModuleData",
               {Row(1, {{"PeriodPointQuestGroupId", "4"}, {"QuestType", "Login"}}),
                Row(2, {{"PeriodPointQuestGroupId", "5"}, {"QuestType", "Login"}}),
                Row(3, {{"PeriodPointQuestGroupId", "4"}, {"QuestType", "GearGet"}})})},
        {"PeriodPointQuestPointRewardData",
         Table("PeriodPointQuestPointRewardData", {Row(1, {{"PeriodPointQuestGroupId", "4"}})})},
    });
    ASSERT_TRUE(data);
    EXPECT_EQ(Ids(data->DailyQuest().GetAllByQuestType(QuestType::Login)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(data->WeeklyQuest().GetAllByQuestType(QuestType::GearGet)), (std::vector<int>{1}));
    const auto& achievements = data->Achievement();
    EXPECT_EQ(Ids(achievements.GetAllByQuestType(QuestType::MonsterKill)), (std::vector<int>{1, 2, 4}));
    std::vector<int> chain;
    // Walks from step to step until no next one is found. Row 1 leads to row 2 and then to row 4,
    // skipping the row of the other group in between.
    for (const AchievementData* step = achievements.GetByDataId(1); step;
         step = achievements.GetNext(*step)) {
        chain.push_back(step->Id);
    }
    EXPECT_EQ(chain, (std::vector<int>{1, 2, 4}));  // step 3 of group 2 is never crossed into
    // Row 3 is the only step of its group, so its chain ends at once.
    EXPECT_EQ(IdOf(achievements.GetNext(*achievements.GetByDataId(3))), kNone);
    EXPECT_EQ(IdOf(data->PeriodPointQuest().GetByGroupId(4)), 1);
    EXPECT_EQ(IdOf(data->PeriodPointQuest().GetByType(PeriodPointQuestType::NewbieWeekly)), 1);
    EXPECT_EQ(IdOf(data->PeriodPointQuest().GetByGroupId(5)), kNone);
    // Modules are matched by the group number of their quest, not by their own Id; row 2 belongs
    // to group 5 and is left out.
    EXPECT_EQ(Ids(data->PeriodPointQuestModule().GetAllByGroupId(4)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(data->PeriodPointQuestModule().GetAllByGroupId(6).empty());
    // The quest type alone decides here, so rows from groups 4 and 5 come back together.
    EXPECT_EQ(Ids(data->PeriodPointQuestModule().GetAllByQuestType(QuestType::Login)),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(data->PeriodPointQuestPointReward().GetAllByGroupId(4)), (std::vector<int>{1}));
}

TEST(TableLookup, EvolveStepsInLevelThenStepOrder) {
    // By level and then step, group 1 runs 2, 1, 5, 3. Row 5 has the highest step but not the
    // highest level, so the two orders disagree on purpose.
    const auto data = Build(
        {{"EvolveData",
          Table(
              "EvolveData",
              {Row(1, {{"GroupId", "1"}, {"Step", "2"}, {"Level", "5"}}),
               Row(2, {{"GroupId", "1"}, {"Step", "1"}, {"Level", "5"}, {"SkillEffectType", "BuddyUnlock"}}),
               Row(3, {{"GroupId", "1"}, {"Step", "3"}, {"Level", "9"}}),
               Row(4, {{"GroupId", "2"}, {"Step", "1"}, {"Level", "1"}, {"SkillEffectType", "BuddyUnlock"}}),
               Row(5, {{"GroupId", "1"}, {"Step", "4"}, {"Level", "7"}})})}});
    ASSERT_TRUE(data);
    const auto& evolve = data->Evolve();
    // Dereferences without a check, so it may be called only with Ids that are in the table above.
    const auto step = [&](int id) -> const EvolveData& { return *evolve.GetByDataId(id); };
    EXPECT_EQ(Ids(evolve.GetAllBySkillEffectType(SkillEffectType::BuddyUnlock)), (std::vector<int>{2, 4}));
    for (const int id : {1, 2, 3, 5}) {
        // Whichever row of the group it starts from, the first is row 2, at level 5 and step 1,
        // although row 1 comes earlier in the document.
        EXPECT_EQ(IdOf(evolve.GetFirst(step(id))), 2) << id;
    }
    EXPECT_EQ(IdOf(evolve.GetFirst(step(4))), 4);
    EXPECT_EQ(IdOf(evolve.GetBefore(step(2))), kNone);
    EXPECT_EQ(IdOf(evolve.GetBefore(step(1))), 2);
    EXPECT_EQ(IdOf(evolve.GetBefore(step(3))), 1);  // step 4 is not before step 3
    // Row 5 is level 7, step 4. Row 3 has a lower step but a higher level, so it doesn't count as
    // earlier and the answer is row 1.
    EXPECT_EQ(IdOf(evolve.GetBefore(step(5))), 1);
    // Row 4 is alone in group 2, and the rows of group 1 must not be offered as its predecessors.
    EXPECT_EQ(IdOf(evolve.GetBefore(step(4))), kNone);
}

TEST(TableLookup, AttendanceByDayAndByDaysAcrossCycles) {
    std::vector<std::string> days;
    for (int day = 1; day <= 28; ++day) {
        // Ids run from 101 to 128, so a look-up that confused the day with the Id would find
        // nothing for day 5.
        days.push_back(Row(100 + day, {{"Day", std::to_string(day)}}));
    }
    const auto data = Build({
        {"AttendanceRewardData", Table("AttendanceRewardData", days)},
        {"AttendancePointData",
         Table("AttendancePointData", {Row(3, {{"RemainderOfTen", "3"}}), Row(7, {{"RemainderOfTen", "7"}}),
                                       Row(11, {{"RemainderOfTen", "0"}, {"DividedByTenSequence", "1"}}),
                                       Row(12, {{"RemainderOfTen", "0"}, {"DividedByTenSequence", "2"}}),
                                       Row(13, {{"RemainderOfTen", "0"}, {"DividedByTenSequence", "3"}})})},
    });
    ASSERT_TRUE(data);
    EXPECT_EQ(data->AttendanceReward().GetMaxDays(), 28);
    EXPECT_EQ(IdOf(data->AttendanceReward().GetDataByDay(5)), 105);
    EXPECT_EQ(IdOf(data->AttendanceReward().GetDataByDay(29)), kNone);
    // Days that aren't a multiple of ten go by their last digit, so 7 and 17 share row 7.
    // Multiples of ten go by the number of tens, which wraps after the highest sequence, 3: 40 is
    // the fourth ten and starts again at row 11, while 60 and 0 both come to the third, row 13.
    const std::pair<int, int> cases[] = {{7, 7},   {17, 7},  {3, 3},   {5, kNone}, {10, 11},
                                         {20, 12}, {30, 13}, {40, 11}, {60, 13},   {0, 13}};
    for (const auto& [loginDays, expected] : cases) {
        EXPECT_EQ(IdOf(data->AttendancePoint().GetByDays(loginDays)), expected) << loginDays;
    }
    // The length of the cycle comes from the rows, so adding a fourth sequence to the table would
    // change which row 40 days gives.
    EXPECT_EQ(data->AttendancePoint().GetMaxDividedByTenSequence(), 3);

    const auto empty = Build({});
    EXPECT_EQ(empty->AttendanceReward().GetMaxDays(), 0);
    // With no rows the cycle length is 0. The wrap must not divide by it, and the answer is simply
    // no row.
    EXPECT_EQ(IdOf(empty->AttendancePoint().GetByDays(10)), kNone);
    EXPECT_EQ(IdOf(empty->AttendancePoint().GetByDays(7)), kNone);
}

TEST(TableLookup, ChapterFirstRewards) {
    const auto data =
        Build({{"ChapterFirstRewardData",
                Table("ChapterFirstRewardData", {Row(2, {{"GroupId", "1"}}), Row(1, {{"GroupId", "1"}}),
                                                 Row(3, {{"GroupId", "2"}})})}});
    ASSERT_TRUE(data);
    // Row 2 is listed before row 1 and must stay there: the rewards of a group aren't sorted by
    // Id.
    EXPECT_EQ(Ids(data->ChapterFirstReward().GetAllByGroupId(1)), (std::vector<int>{2, 1}));
}

TEST(TableLookup, SettingsByExactNameAndNamedAccessors) {
    const auto data = Build({});
    ASSERT_TRUE(data);
    const auto& settings = data->Setting();
    EXPECT_NE(settings.GetByName("MaxEnergy"), nullptr);
    // Names must match in case too, although the text is otherwise the same.
    EXPECT_EQ(settings.GetByName("maxenergy"), nullptr);
    EXPECT_EQ(settings.DailyShopFreeDiaAmount(), 1);  // the fixture numbers rows in required-name order
    EXPECT_EQ(settings.DiamondEnergyPurchaseAmount(), 400);
    EXPECT_EQ(settings.EmergencyEmail(), "s5");
    EXPECT_EQ(settings.MaxEnergy(), 16);
    EXPECT_EQ(settings.RewardBuddyInsteadDiaAmount(), 2000);

    std::vector<std::string> rows;
    // The given table takes the place of the fixture's own settings, so it lists the required
    // names itself. Only MaxEnergy carries a number, and that one sits in the long field.
    for (const auto name : SettingDataManager::kRequiredNames) {
        rows.push_back("<Name>" + std::string(name) + "</Name>" +
                       (name == "MaxEnergy" ? "<LongValue>50</LongValue>" : ""));
    }
    const auto longMaxEnergy = Build({{"SettingData", Table("SettingData", rows)}});
    ASSERT_TRUE(longMaxEnergy);
    // The accessor reads the integer field and doesn't fall back on the long one, so the 50 is
    // ignored and the missing integer reads as 0.
    EXPECT_EQ(longMaxEnergy->Setting().MaxEnergy(), 0);
}

}  // namespace
}  // namespace tqv
