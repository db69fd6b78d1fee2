/*
 * Pins the numbers and names of the data enums and checks the functions that convert between them.
 * ExpectMember tests one member in both directions, and the later tests cover member counts, names
 * built from a pattern, and the two ways of reading text: FindEnumByName, which takes exact names
 * only, and ParseEnum, which is more lenient. Renumbering or renaming a member listed here makes a
 * test fail.
 */
#include <gtest/gtest.h>

#include "data/DataEnums.h"

namespace tqv {
namespace {

// The enum type is deduced from the member, but the look-up by name has to be given it explicitly,
// as a name alone does not tell which enum is meant.
template <typename E>
void ExpectMember(E member, std::int32_t value, std::string_view name) {
    EXPECT_EQ(EnumValue(member), value) << name;
    EXPECT_EQ(EnumName(member), name);
    EXPECT_EQ(FindEnumByName<E>(name), member) << name;
}

TEST(EnumInfo, MembersKeepTheirNumbersAndNames) {
    ExpectMember(CurrencyType::ScrollCosBottoms, 10, "ScrollCosBottoms");
    ExpectMember(CurrencyType::JokerCosBottomsLegend, 28, "JokerCosBottomsLegend");
    ExpectMember(CurrencyType::GachaKeyGold, 30, "GachaKeyGold");
    ExpectMember(GearType::Quyi, 6, "Quyi");
    ExpectMember(GearType::CosTop1, 12, "CosTop1");
    ExpectMember(GearType::CosHat1, 22, "CosHat1");
    ExpectMember(GearType::CosBottoms5, 31, "CosBottoms5");
    ExpectMember(ContentType::NewbieWeeklyQuest, 6, "NewbieWeeklyQuest");
    ExpectMember(ContentType::ImmediatePatrol, 15, "ImmediatePatrol");
    ExpectMember(QuestType::DailyChallengePlayCount, 9, "DailyChallengePlayCount");
    ExpectMember(QuestType::GearGet, 25, "GearGet");
    ExpectMember(SkillEffectType::CrirUpAbs, 10, "CrirUpAbs");
    ExpectMember(SkillEffectType::CridUpAbs, 11, "CridUpAbs");
    ExpectMember(SkillEffectType::BuddyUnlock, 31, "BuddyUnlock");
    ExpectMember(GearGradeType::Elite1, 5, "Elite1");
    ExpectMember(GearGradeType::Legend1, 12, "Legend1");
    ExpectMember(RewardFlagType::AccountLevelUpReward, 6, "AccountLevelUpReward");
    ExpectMember(BuddyGradeType::SSR, 6, "SSR");
    ExpectMember(TutorialType::Patrol, 7, "Patrol");
    ExpectMember(LoginType::MemberId, 3, "MemberId");
}

TEST(EnumInfo, MemberCountsAndNoneFirst) {
    EXPECT_EQ(EnumMembers<CurrencyType>().size(), 31u);
    EXPECT_EQ(EnumMembers<GearType>().size(), 32u);
    EXPECT_EQ(EnumMembers<SkillEffectType>().size(), 32u);
    EXPECT_EQ(EnumMembers<QuestType>().size(), 25u);
    // ContentType has 12 members although ImmediatePatrol is number 15, so its numbers have gaps
    // and the count must not be used as an upper bound.
    EXPECT_EQ(EnumMembers<ContentType>().size(), 12u);
    EXPECT_EQ(EnumMembers<GearGradeType>().front().name, "None");
    EXPECT_EQ(EnumMembers<LanguageCode>().front().value, 0);
    EXPECT_EQ(EnumTypeName<BuddyGradeType>(), "BuddyGradeType");
}

TEST(EnumInfo, JokerNamesFollowPartAndFamily) {
    const std::string_view families[] = {"Elite", "Epic", "Legend"};
    for (int part = 1; part <= 6; ++part) {
        for (int family = 0; family < 3; ++family) {
            // The jokers start at 11 and take three consecutive numbers per part, one for each
            // family. Part 6 with family 2 gives 11 + 15 + 2 = 28, JokerCosBottomsLegend.
            const auto joker = static_cast<CurrencyType>(11 + (part - 1) * 3 + family);
            EXPECT_EQ(EnumName(joker), "Joker" + std::string(EnumName(static_cast<GearPartType>(part))) +
                                           std::string(families[family]));
        }
    }
}

TEST(EnumInfo, ExactNameLookupIsCaseSensitive) {
    EXPECT_EQ(FindEnumByName<GearGradeType>("Elite1"), GearGradeType::Elite1);
    EXPECT_EQ(FindEnumByName<GearGradeType>("elite1"), std::nullopt);
    // Elite1 has the number 5, yet the exact look-up does not accept digits.
    EXPECT_EQ(FindEnumByName<GearGradeType>("5"), std::nullopt);
    // 4 falls in a gap of ContentType; a cast to it still compiles, and its name comes back empty.
    EXPECT_EQ(EnumName(static_cast<ContentType>(4)), "");
    EXPECT_FALSE(IsEnumMember(static_cast<ContentType>(4)));
}

TEST(EnumInfo, ParseEnumTakesAnyCaseOrAMemberValue) {
    // Surrounding spaces and a plus sign are accepted, but the whole text has to match, so "6x" is
    // refused although it begins with a valid number. The long number does not fit in 32 bits and
    // gives no value instead of wrapping round to one.
    const std::pair<std::string_view, std::optional<ContentType>> cases[] = {
        {"NewbieWeeklyQuest", ContentType::NewbieWeeklyQuest},
        {"newbieweeklyquest", ContentType::NewbieWeeklyQuest},
        {" Patrol ", ContentType::Patrol},
        {"6", ContentType::NewbieWeeklyQuest},
        {"+15", ContentType::ImmediatePatrol},
        {"4", std::nullopt},  // a number that is no member
        {"-1", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"Patrol2", std::nullopt},
        {"6x", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseEnum<ContentType>(text), expected) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace tqv
