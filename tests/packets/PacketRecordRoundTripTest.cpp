// Every record class of the catalogue, filled in every field, read back from its JSON as written.
#include <gtest/gtest.h>

#include <string>

#include "SampleFiller.h"
#include "packets/JsonHelper.h"
#include "packets/PacketCatalogue.h"
#include "packets/PacketClassName.h"

namespace tqv {
namespace {

TEST(PacketCatalogueTest, EveryRecordSurvivesItsJson) {
    ForEachType(PacketRecordTypes{}, []<class T>() {
        SCOPED_TRACE(std::string(PacketClassName<T>()));
        const T sent = test::MakeSample<T>();
        const auto received = JsonHelper::Decode<T>(JsonHelper::ToJson(sent));
        ASSERT_TRUE(received.Ok()) << received.error;
        EXPECT_TRUE(received.value == sent);
    });
}

}  // namespace
}  // namespace tqv
