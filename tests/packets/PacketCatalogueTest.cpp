/*
 * Guards the packet catalogue: how many classes each family holds, how the registry finds them by
 * name and type, and which field names go on the wire. The registry's entries are checked against
 * each other and against naming rules, then a few classes are looked up by literal names. The last
 * tests serialize through the base class, which relies on the registry knowing the run-time class.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/LogCapture.h"
#include "packets/JsonHelper.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketRegistry.h"
#include "packets/PacketSerializer.h"

namespace tqv {
namespace {

TEST(PacketCatalogueTest, HoldsEveryPacketClassOnceUnderItsFamilyNamespace) {
    // Adding or removing a packet class means changing these counts. The registry holds requests
    // and replies together, 90 + 87 = 177, while the 28 records are not part of it.
    EXPECT_EQ(RequestPacketTypes::Size + CheatRequestPacketTypes::Size, 90u);
    EXPECT_EQ(ReplyPacketTypes::Size + CheatReplyPacketTypes::Size, 87u);
    EXPECT_EQ(CheatRequestPacketTypes::Size, 27u);
    EXPECT_EQ(CheatReplyPacketTypes::Size, 26u);
    EXPECT_EQ(PacketRecordTypes::Size, 28u);
    ASSERT_EQ(PacketRegistry::All().size(), 177u);

    std::set<std::string_view> names;
    for (const PacketTypeInfo& info : PacketRegistry::All()) {
        // Short names must be unique across all families, or FindByName could not have a single
        // answer.
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_EQ(info.fullName,
                  std::string(PacketFamilyNamespace(info.family)) + "." + std::string(info.name));
        // Compares addresses: each lookup must return the registry's own entry, not an equal copy.
        EXPECT_EQ(PacketRegistry::FindByFullName(info.fullName), &info);
        EXPECT_EQ(PacketRegistry::FindByName(info.name), &info);
        EXPECT_EQ(PacketRegistry::Find(info.type), &info);
        // The name and the family must agree both ways: a Cheat prefix exactly for cheat packets,
        // a Result suffix exactly for replies.
        EXPECT_EQ(info.name.starts_with("Cheat"), info.IsCheat()) << info.name;
        EXPECT_EQ(info.name.ends_with("Result"), info.IsReply()) << info.name;
    }
}

TEST(PacketCatalogueTest, FindsClassesByTheNamesFramesCarry) {
    const PacketTypeInfo* login =
        PacketRegistry::FindByFullName("Assets.Sources.Packets.RequestPackets.Login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->type, typeid(RequestPackets::Login));

    const PacketTypeInfo* cheat =
        PacketRegistry::FindByFullName("Assets.Sources.Packets.CheatReplyPackets.CheatMailResult");
    ASSERT_NE(cheat, nullptr);
    EXPECT_EQ(cheat->type, typeid(CheatReplyPackets::CheatMailResult));

    // A request's name under the reply namespace finds nothing, and letter case counts, unlike for
    // JSON keys.
    EXPECT_EQ(PacketRegistry::FindByFullName("Assets.Sources.Packets.ReplyPackets.Login"), nullptr);
    EXPECT_EQ(PacketRegistry::FindByFullName("assets.sources.packets.requestpackets.login"), nullptr);
    EXPECT_EQ(PacketRegistry::FindByName("Nothing"), nullptr);
}

// The odd spellings are part of the wire format, so renaming such a field would change what is
// sent. The lists and the record are made present first, because the searched text includes their
// opening bracket or brace.
TEST(PacketCatalogueTest, KeepsTheWireSpellingOfFieldNames) {
    ReplyPackets::LoginResult login;
    login.PlayerEvoloveDataRecords.emplace();
    ReplyPackets::PlayerGearGradeUpResult gradeUp;
    gradeUp.GardeUpGearDataRecord.emplace();
    ReplyPackets::PlayerPatrolImmediatelyResult patrol;
    CheatReplyPackets::CheatEvolveAtDataResult cheat;
    cheat.PlayerEvolveDataRecords.emplace();

    EXPECT_NE(JsonHelper::ToJson(login).find("\"PlayerEvoloveDataRecords\":[]"), std::string::npos);
    EXPECT_NE(JsonHelper::ToJson(gradeUp).find("\"GardeUpGearDataRecord\":{"), std::string::npos);
    EXPECT_NE(JsonHelper::ToJson(patrol).find("\"LastEnergyUpdateAt\":"), std::string::npos);
    EXPECT_NE(JsonHelper::ToJson(cheat).find("\"PlayerEvolveDataRecords\":[]"), std::string::npos);
}

TEST(PacketCatalogueTest, SerializesThroughTheBaseByTheRuntimeClass) {
    RequestPackets::GameStart start;
    start.Chapter = 3;
    const RequestPacket& base = start;

    EXPECT_EQ(base.Name(), "GameStart");
    EXPECT_NE(JsonHelper::ToJson(base).find("\"Chapter\":3"), std::string::npos);
    // The frame must not depend on whether the caller holds the packet as its base or as its own
    // class.
    EXPECT_EQ(PacketSerializer::Serialize(base), PacketSerializer::Serialize(start));
}

TEST(PacketCatalogueTest, ClassesOutsideTheCatalogueHaveNoFrame) {
    // Derives from the request base but is in no type list, so the registry cannot know it.
    struct Stray : RequestPacket {};
    // Has to exist before the call whose log output it collects.
    const base::LogCapture log;
    EXPECT_TRUE(PacketSerializer::Serialize(Stray()).empty());
    EXPECT_TRUE(log.ContainsError("the class is not in the packet catalogue"));
    EXPECT_EQ(Stray().Name(), "");
}

}  // namespace
}  // namespace tqv
