/*
 * Fixes the JSON conventions that packets and records follow on the wire: key matching, defaults,
 * null, integer ranges, pairs, enumerations, byte arrays and dates. Most tests write a value with
 * JsonHelper::ToJson, or decode a literal text through the Read helper, and compare the outcome
 * with literals. The 64-bit identifier test goes through PacketSerializer and PacketDeserializer
 * instead, so it covers a whole frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "packets/CheatRequestPackets/CheatNoticeMail.h"
#include "packets/JsonHelper.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketFrame.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/records/PlayerGearEquipDataRecord.h"
#include "packets/records/PlayerSpec.h"

namespace tqv {
namespace {

// Comparing parsed trees ignores key order and spacing. Tests that care about the exact spelling
// of a value search the raw text instead.
nlohmann::json Parsed(const std::string& text) {
    return nlohmann::json::parse(text);
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
// failed decode the test therefore goes on with whatever value the result holds.
template <class T>
T Read(std::string_view json) {
    auto result = JsonHelper::Decode<T>(json);
    EXPECT_TRUE(result.Ok()) << result.error;
    return std::move(result.value);
}

TEST(JsonRulesTest, RequestBodyAlwaysHoldsNameAndSenderToken) {
    RequestPackets::Ping ping;
    ping.SenderToken.Version = "12";
    // Members of the token that were not set are written as null, not left out.
    EXPECT_EQ(Parsed(JsonHelper::ToJson(ping)),
              Parsed(R"({"Name":"Ping","SenderToken":{"Version":"12","HashId":null,"DeviceBytes":null}})"));

    // The three bytes of "dev" form one full base64 group, so the text has four characters and no
    // padding.
    ping.SenderToken.DeviceBytes = Bytes{'d', 'e', 'v'};
    EXPECT_EQ(Parsed(JsonHelper::ToJson(ping))["SenderToken"]["DeviceBytes"], "ZGV2");
}

// "Energy" matches exactly and gives 5, although two other spellings come before it. Keys with no
// exact match are still found in another case, as "replycode" is.
TEST(JsonRulesTest, ReadsKeysInAnyLetterCasePreferringTheExactOne) {
    const auto start = Read<ReplyPackets::GameStartResult>(
        R"({"replycode":1,"ENERGY":7,"energy":3,"Energy":5,"lastENERGYupdatedat":"2024-05-01T00:00:00Z"})");

    EXPECT_EQ(start.ReplyCode, ReplyCode::Success);
    EXPECT_EQ(start.Energy, 5);
    EXPECT_EQ(start.LastEnergyUpdatedAt, DateTime::FromUtc(std::chrono::year(2024) / 5 / 1));
}

// Null for Name counts the same as an absent key: the field keeps its default. The unknown keys
// are passed over, including one that holds a nested object.
TEST(JsonRulesTest, SkipsUnknownKeysAndDefaultsAbsentOnes) {
    const auto player = Read<PlayerSpec>(R"({"Level":3,"Nickname":"x","Extra":{"deep":[1,2]},"Name":null})");

    EXPECT_EQ(player.Level, 3);
    EXPECT_EQ(player.Name, "");
    EXPECT_EQ(player.Exp, 0);
    EXPECT_FALSE(player.AgreedTerms);
    EXPECT_TRUE(player.DeviceBytes.empty());
    EXPECT_EQ(player.LastPingAt, DateTime::MinValue());
}

// An empty object decodes without error, yet the reply counts as failed because the missing code
// stays None. The missing maintenance time reads as MinValue.
TEST(JsonRulesTest, ReplyWithoutCodeOrMaintenanceTimeIsAnErrorAndNoMaintenance) {
    const auto reply = Read<ReplyPackets::PingResult>("{}");

    EXPECT_EQ(reply.ReplyCode, ReplyCode::None);
    EXPECT_TRUE(IsError(reply.ReplyCode));
    EXPECT_EQ(reply.MaintenanceTime, DateTime::MinValue());
    EXPECT_FALSE(reply.PlayerDailyShopDataRecord.has_value());
    EXPECT_FALSE(reply.PlayerFlagDataRecords.has_value());
}

// Callers can tell "not sent" from "sent but empty": {} gives a present record and [] a present
// list, while null gives neither.
TEST(JsonRulesTest, NullLeavesARecordOrListAbsentButAnEmptyListPresent) {
    const auto reply = Read<ReplyPackets::PingResult>(
        R"({"PlayerDailyShopDataRecord":null,"PlayerPatrolDataRecord":{},"PlayerFlagDataRecords":[]})");

    EXPECT_FALSE(reply.PlayerDailyShopDataRecord.has_value());
    EXPECT_TRUE(reply.PlayerPatrolDataRecord.has_value());
    ASSERT_TRUE(reply.PlayerFlagDataRecords.has_value());
    EXPECT_TRUE(reply.PlayerFlagDataRecords->empty());
}

TEST(JsonRulesTest, SixtyFourBitIdentifiersSurviveExactly) {
    ReplyPackets::LoginResult login;
    login.PlayerGearDataRecords.emplace();
    // Besides both ends of the range there is 2^53 + 1, the smallest positive integer a double
    // cannot hold. Any detour through floating point would turn it into 9007199254740992.
    for (std::int64_t id : {std::numeric_limits<std::int64_t>::max(),
                            std::numeric_limits<std::int64_t>::min(), (std::int64_t{1} << 53) + 1}) {
        login.PlayerGearDataRecords->push_back({.DataId = 1, .Id = id});
    }

    const auto decoded = PacketDeserializer::DeserializeReply(PacketSerializer::Serialize(login));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    // Refers into the decoded packet, so decoded must outlive it. The cast to a reference throws
    // if the frame produced another class.
    const auto& gears = *dynamic_cast<const ReplyPackets::LoginResult&>(*decoded.value).PlayerGearDataRecords;
    ASSERT_EQ(gears.size(), 3u);
    EXPECT_EQ(gears[0].Id, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(gears[1].Id, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(gears[2].Id, 9007199254740993);

    const auto text = JsonHelper::ToJson(*gears.begin());
    EXPECT_NE(text.find("\"Id\":9223372036854775807"), std::string::npos) << text;
}

// The first value is one above the largest signed 64-bit integer, the second one below the
// smallest 32-bit integer. The smallest one itself is still accepted.
TEST(JsonRulesTest, IntegersOutsideTheirFieldAreRefused) {
    EXPECT_FALSE(JsonHelper::FromJson<PlayerSpec>(R"({"PlayerId":9223372036854775808})"));
    EXPECT_FALSE(JsonHelper::FromJson<PlayerSpec>(R"({"Level":-2147483649})"));
    EXPECT_EQ(Read<PlayerSpec>(R"({"Level":-2147483648})").Level, std::numeric_limits<std::int32_t>::min());
}

// A pair becomes an object with the keys Item1 and Item2, and the currency in it is written as its
// number.
TEST(JsonRulesTest, PairsAreItem1AndItem2) {
    RequestPackets::GameEnd end;
    end.Rewards = {{CurrencyType::Gold, 500}, {CurrencyType::Diamond, 7}};
    end.Minutes = 1.1f;

    const auto json = Parsed(JsonHelper::ToJson(end));
    EXPECT_EQ(json["Rewards"], Parsed(R"([{"Item1":1,"Item2":500},{"Item1":2,"Item2":7}])"));
    // The float must be written in its short form; widened to a double it would read
    // 1.10000002384. The comma in the search text makes sure no further digits follow.
    EXPECT_NE(JsonHelper::ToJson(end).find("\"Minutes\":1.1,"), std::string::npos);

    // The keys inside a pair are matched in any letter case as well.
    const auto equip = Read<PlayerGearEquipDataRecord>(R"({"EquipInformations":[{"item1":6,"ITEM2":42}]})");
    ASSERT_EQ(equip.EquipInformations.size(), 1u);
    EXPECT_EQ(equip.EquipInformations[0].first, GearPartType::CosBottoms);
    EXPECT_EQ(equip.EquipInformations[0].second, 42);
}

// A number without a member name is kept as it is, so reading a record and writing it again does
// not lose it.
TEST(JsonRulesTest, EnumerationsTravelAsNumbersEvenOutsideTheirMembers) {
    const auto equip = Read<PlayerGearEquipDataRecord>(R"({"EquipInformations":[{"Item1":99,"Item2":1}]})");

    EXPECT_EQ(static_cast<int>(equip.EquipInformations[0].first), 99);
    EXPECT_NE(JsonHelper::ToJson(equip).find("\"Item1\":99"), std::string::npos);
}

// Map keys differ from enumeration values: they travel as the member's name, not its number.
// Reading takes the name in any letter case, so "en" finds EN.
TEST(JsonRulesTest, EnumKeyedMapsAreKeyedByMemberName) {
    CheatRequestPackets::CheatNoticeMail mail;
    mail.Content.emplace();
    mail.Content->Titles = {{LanguageCode::EN, "Hello"}, {LanguageCode::KR, "Annyeong"}};

    const auto json = Parsed(JsonHelper::ToJson(mail));
    EXPECT_EQ(json["Content"]["Titles"], Parsed(R"({"EN":"Hello","KR":"Annyeong"})"));

    const auto read = Read<NoticeMailContent>(R"({"Titles":{"en":"Hi"},"Contents":{"KR":"Body"}})");
    EXPECT_EQ(read.Titles.at(LanguageCode::EN), "Hi");
    EXPECT_EQ(read.Contents.at(LanguageCode::KR), "Body");

    // A key has no number to fall back on, so an unknown name is an error, and the message starts
    // with the field that holds the map.
    const auto unknown = JsonHelper::Decode<NoticeMailContent>(R"({"Titles":{"FR":"Salut"}})");
    EXPECT_EQ(unknown.error, "Titles: \"FR\" is not a LanguageCode member");
}

TEST(JsonRulesTest, ByteArraysAreBase64) {
    ReplyPackets::DataVersionResult reply;
    reply.DataBytes = {{"ChapterData", Bytes{'<', 'a', '/', '>'}}};

    // Four bytes take two base64 groups, the second holding one byte and two padding signs.
    EXPECT_EQ(JsonHelper::ToJson(reply.DataBytes), R"([{"Item1":"ChapterData","Item2":"PGEvPg=="}])");
    const auto read =
        Read<ReplyPackets::DataVersionResult>(R"({"DataBytes":[{"Item1":"T","Item2":"PGEvPg=="}]})");
    ASSERT_EQ(read.DataBytes.size(), 1u);
    EXPECT_EQ(read.DataBytes[0].second, (Bytes{'<', 'a', '/', '>'}));

    // The padding sign stands inside the group, which is not allowed. The error gives the full
    // path: list, index and member.
    const auto bad =
        JsonHelper::Decode<ReplyPackets::DataVersionResult>(R"({"DataBytes":[{"Item2":"P=Ev"}]})");
    EXPECT_EQ(bad.error, "DataBytes[0].Item2: not valid base64");
}

TEST(JsonRulesTest, DatesAreIsoUtcText) {
    ReplyPackets::GameStartResult start;
    start.LastEnergyUpdatedAt = *DateTime::ParseIso8601("2024-05-01T13:05:00.25Z");

    EXPECT_NE(JsonHelper::ToJson(start).find("\"LastEnergyUpdatedAt\":\"2024-05-01T13:05:00.25Z\""),
              std::string::npos);
    // A date that was never set is written as the earliest date, not as null.
    EXPECT_NE(JsonHelper::ToJson(start).find("\"MaintenanceTime\":\"0001-01-01T00:00:00Z\""),
              std::string::npos);
}

// FromJson and GetJObject report failure only by an empty result, for malformed text and for a
// value of the wrong kind alike. Decode is the call that also gives the reason.
TEST(JsonRulesTest, FromJsonGivesNoneForBadTextAndGetJObjectTheTree) {
    EXPECT_FALSE(JsonHelper::FromJson<PlayerSpec>("{"));
    EXPECT_FALSE(JsonHelper::FromJson<PlayerSpec>(R"({"Level":"3"})"));
    EXPECT_FALSE(JsonHelper::GetJObject("nope"));
    EXPECT_EQ((*JsonHelper::GetJObject(R"({"a":[1]})"))["a"][0], 1);
}

TEST(JsonRulesTest, ReplyCodesAreErrorsButForSuccessAndTheTwoAccountChoice) {
    EXPECT_FALSE(IsError(ReplyCode::Success));
    EXPECT_FALSE(IsError(ReplyCode::FailedTwoAccount));
    EXPECT_EQ(static_cast<int>(ReplyCode::FailedTwoAccount), 10019);
    // Zero and a number such as 12345 count as errors too, and 10018 sits directly below the
    // exempt 10019.
    for (int code : {0, 10000, 10018, 10026, 12345}) {
        EXPECT_TRUE(IsError(static_cast<ReplyCode>(code))) << code;
    }
    EXPECT_EQ(EnumName(ReplyCode::FailedNotEnoughGold), "FailedNotEnoughGold");
}

}  // namespace
}  // namespace tqv
