// Every request class of the catalogue, filled in every field, read back from its frame as sent.
#include <gtest/gtest.h>

#include <string>

#include "SampleFiller.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketClassName.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"

namespace tqv {
namespace {

// Checks the name in the raw bytes before decoding, because a wrong name shared by serializer and
// deserializer would still survive the round trip.
template <class T>
void ExpectRequestRoundTrip(std::string_view familyNamespace) {
    SCOPED_TRACE(std::string(PacketClassName<T>()));
    const T sent = test::MakeSample<T>();

    const Bytes frame = PacketSerializer::Serialize(sent);
    const std::string fullName = std::string(familyNamespace) + "." + std::string(PacketClassName<T>());
    // Keeps the range below inside the frame, since it ends at 1 + fullName.size().
    ASSERT_GT(frame.size(), fullName.size());
    // Skips a one-byte length prefix, which holds for full names of up to 127 bytes.
    EXPECT_EQ(std::string(frame.begin() + 1, frame.begin() + 1 + fullName.size()), fullName);

    const auto decoded = PacketDeserializer::DeserializeRequest(frame);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    // Gives null if the frame was decoded into another class. The failed assertion then leaves
    // this function only, and the remaining types are still tested.
    const auto* received = dynamic_cast<const T*>(decoded.value.get());
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(*received == sent);
    EXPECT_EQ(received->Name(), PacketClassName<T>());
}

TEST(PacketCatalogueTest, EveryRequestSurvivesItsFrame) {
    // The two families differ in the namespace written into the frame, so each passes its own.
    ForEachType(RequestPacketTypes{},
                []<class T>() { ExpectRequestRoundTrip<T>("Assets.Sources.Packets.RequestPackets"); });
    ForEachType(CheatRequestPacketTypes{},
                []<class T>() { ExpectRequestRoundTrip<T>("Assets.Sources.Packets.CheatRequestPackets"); });
}

}  // namespace
}  // namespace tqv
