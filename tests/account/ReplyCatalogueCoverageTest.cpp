/*
 * Looks up each reply class of the packet registry by name in the account handler table, so a
 * reply without a handler fails here.
 */
#include <gtest/gtest.h>

#include "account/ReplyPacketHandler.h"
#include "packets/PacketRegistry.h"

namespace tqv::test {
namespace {

TEST(ReplyCatalogueCoverageTest, EveryReplyClassOfTheCatalogueHasAHandler) {
    const ReplyHandlerTable handlers = ReplyPacketHandler::AccountHandlers();
    int replies = 0;
    for (const PacketTypeInfo& packet : PacketRegistry::All()) {
        if (!packet.IsReply())
            continue;
        ++replies;
        EXPECT_NE(handlers.Find(packet.name), nullptr) << packet.name << " has no handler";
    }
    // Without this, a registry listing no replies would pass.
    EXPECT_GT(replies, 0);
}

}  // namespace
}  // namespace tqv::test
