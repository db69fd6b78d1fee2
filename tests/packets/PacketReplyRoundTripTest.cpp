// Every reply class of the catalogue, filled in every field, read back from its base64 frame as sent.
#include <gtest/gtest.h>

#include <string>

#include "SampleFiller.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketClassName.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"

namespace tqv {
namespace {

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

TEST(PacketCatalogueTest, EveryReplySurvivesItsBase64Frame) {
    ForEachType(ReplyPacketTypes{}, []<class T>() { ExpectReplyRoundTrip<T>(); });
    ForEachType(CheatReplyPacketTypes{}, []<class T>() { ExpectReplyRoundTrip<T>(); });
}

}  // namespace
}  // namespace tqv
