#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SampleFiller.h"
#include "base/LogCapture.h"
#include "packets/JsonHelper.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketRegistry.h"
#include "packets/PacketSerializer.h"

namespace tqv {
namespace {

template <class T>
void ExpectRequestRoundTrip(std::string_view familyNamespace) {
    SCOPED_TRACE(std::string(PacketClassName<T>()));
    const T sent = test::MakeSample<T>();

    const Bytes frame = PacketSerializer::Serialize(sent);
    const std::string fullName = std::string(familyNamespace) + "." + std::string(PacketClassName<T>());
    ASSERT_GT(frame.size(), fullName.size());
    EXPECT_EQ(std::string(frame.begin() + 1, frame.begin() + 1 + fullName.size()), fullName);

    const auto decoded = PacketDeserializer::DeserializeRequest(frame);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    const auto* received = dynamic_cast<const T*>(decoded.value.get());
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(*received == sent);
    EXPECT_EQ(received->Name(), PacketClassName<T>());
}

template <class T>
void ExpectReplyRoundTrip() {
    SCOPED_TRACE(std::string(PacketClassName<T>()));
    const T sent = test::MakeSample<T>();

    const auto decoded = PacketDeserializer::DeserializeReplyText(PacketSerializer::SerializeReplyText(sent));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    const auto* received = dynamic_cast<const T*>(decoded.value.get());
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(*received == sent);
    EXPECT_EQ(received->ClassName(), PacketClassName<T>());
}

TEST(PacketCatalogueTest, EveryRequestSurvivesItsFrame) {
    ForEachType(RequestPacketTypes{},
                []<class T>() { ExpectRequestRoundTrip<T>("Assets.Sources.Packets.RequestPackets"); });
    ForEachType(CheatRequestPacketTypes{},
                []<class T>() { ExpectRequestRoundTrip<T>("Assets.Sources.Packets.CheatRequestPackets"); });
}

TEST(PacketCatalogueTest, EveryReplySurvivesItsBase64Frame) {
    ForEachType(ReplyPacketTypes{}, []<class T>() { ExpectReplyRoundTrip<T>(); });
    ForEachType(CheatReplyPacketTypes{}, []<class T>() { ExpectReplyRoundTrip<T>(); });
}

TEST(PacketCatalogueTest, EveryRecordSurvivesItsJson) {
    ForEachType(PacketRecordTypes{}, []<class T>() {
        SCOPED_TRACE(std::string(PacketClassName<T>()));
        const T sent = test::MakeSample<T>();
        const auto received = JsonHelper::Decode<T>(JsonHelper::ToJson(sent));
        ASSERT_TRUE(received.Ok()) << received.error;
        EXPECT_TRUE(received.value == sent);
    });
}

TEST(PacketCatalogueTest, HoldsEveryPacketClassOnceUnderItsFamilyNamespace) {
    EXPECT_EQ(RequestPacketTypes::Size + CheatRequestPacketTypes::Size, 90u);
    EXPECT_EQ(ReplyPacketTypes::Size + CheatReplyPacketTypes::Size, 87u);
    EXPECT_EQ(CheatRequestPacketTypes::Size, 27u);
    EXPECT_EQ(CheatReplyPacketTypes::Size, 26u);
    EXPECT_EQ(PacketRecordTypes::Size, 28u);
    ASSERT_EQ(PacketRegistry::All().size(), 177u);

    std::set<std::string_view> names;
    for (const PacketTypeInfo& info : PacketRegistry::All()) {
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_EQ(info.fullName,
                  std::string(PacketFamilyNamespace(info.family)) + "." + std::string(info.name));
        EXPECT_EQ(PacketRegistry::FindByFullName(info.fullName), &info);
        EXPECT_EQ(PacketRegistry::FindByName(info.name), &info);
        EXPECT_EQ(PacketRegistry::Find(info.type), &info);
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

    EXPECT_EQ(PacketRegistry::FindByFullName("Assets.Sources.Packets.ReplyPackets.Login"), nullptr);
    EXPECT_EQ(PacketRegistry::FindByFullName("assets.sources.packets.requestpackets.login"), nullptr);
    EXPECT_EQ(PacketRegistry::FindByName("Nothing"), nullptr);
}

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
    EXPECT_EQ(PacketSerializer::Serialize(base), PacketSerializer::Serialize(start));
}

TEST(PacketCatalogueTest, ClassesOutsideTheCatalogueHaveNoFrame) {
    struct Stray : RequestPacket {};
    const base::LogCapture log;
    EXPECT_TRUE(PacketSerializer::Serialize(Stray()).empty());
    EXPECT_TRUE(log.ContainsError("the class is not in the packet catalogue"));
    EXPECT_EQ(Stray().Name(), "");
}

}  // namespace
}  // namespace tqv
