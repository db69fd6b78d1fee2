#pragma once
// Applies every reply the network manager receives, before the request's callback: checks it
// against the class its request awaits, then runs the common record sets, the reply's own handler,
// the failure popup and the new-content check (the order is set out in ReplyPacketHandler.cpp).
// The handlers come from a ReplyHandlerTable that the families owning them fill.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/AwaitedReplies.h"
#include "account/PlayerFlag.h"
#include "account/ReplyHandlerTable.h"
#include "network/ReplyDispatcher.h"
#include "packets/ReplyPacket.h"

namespace tqv {

class ReplyPacketHandler : public ReplyDispatcher {
public:
    ReplyPacketHandler(ApiNetworkManager& network, ReplyHandlerTable handlers);

    // The handlers of this library's families: the account components and the sign-in.
    static ReplyHandlerTable AccountHandlers();
    // Makes the network manager create this handler, with the account handlers, as its
    // dispatcher; call before its Initialize.
    static void Install();

    void Invoke(std::int64_t requestId, ReplyPacket& packet) override;

private:
    using ContentUnlockSnapshot = std::optional<std::vector<const PlayerFlag*>>;

    bool AnswersItsRequest(std::int64_t requestId, const ReplyPacket& packet);
    void ApplyCommonRecords(const ReplyPacket& packet) const;
    static ContentUnlockSnapshot TakeContentUnlockSnapshot();
    static void ShowFailure(const ReplyPacket& packet);
    static void CheckNewContents(const ReplyPacket& packet, const ContentUnlockSnapshot& snapshot);

    ReplyHandlerTable handlers_;
    AwaitedReplies awaited_;
};

}  // namespace tqv
