/*
 * Keeps a map from request id to the reply class expected for it, fed by the network manager's
 * events. Sending adds an entry, and Take, a timeout or an error removes it, so entries do not
 * outlive their request.
 */
#include "account/AwaitedReplies.h"

#include <string>

#include "network/ApiNetworkManager.h"
#include "packets/PacketRegistry.h"

namespace tqv {

AwaitedReplies::AwaitedReplies(ApiNetworkManager& network) : network_(network) {
    sendingListener_ = network_.OnSending.AddListener(
        [this](std::int64_t requestId, const RequestPacket& request) { OnSending(requestId, request); });
    timeoutListener_ =
        network_.OnTimeout.AddListener([this](const RequestPacket& request) { Forget(request); });
    errorListener_ = network_.OnError.AddListener(
        [this](const RequestPacket& request, std::int64_t, const std::string&) { Forget(request); });
}

// The listeners capture this object, so they must be gone before it is; the network manager has to
// outlive it.
AwaitedReplies::~AwaitedReplies() {
    network_.OnSending.RemoveListener(sendingListener_);
    network_.OnTimeout.RemoveListener(timeoutListener_);
    network_.OnError.RemoveListener(errorListener_);
}

std::optional<std::string_view> AwaitedReplies::Take(std::int64_t requestId) {
    const auto found = awaited_.find(requestId);
    if (found == awaited_.end())
        return std::nullopt;
    // Copied before the erase, which destroys the entry that found refers to.
    const std::string_view replyClass = found->second.replyClass;
    awaited_.erase(found);
    return replyClass;
}

void AwaitedReplies::OnSending(std::int64_t requestId, const RequestPacket& request) {
    // PlayerBuddySwap, for example, looks for PlayerBuddySwapResult. When there is no such reply
    // class, nothing is stored and Take later returns none.
    const PacketTypeInfo* reply = PacketRegistry::FindByName(std::string(request.Name()) + "Result");
    if (reply && reply->IsReply())
        awaited_[requestId] = Awaited{&request, reply->name};
}

void AwaitedReplies::Forget(const RequestPacket& request) {
    // The events pass on the request and not a usable id, so the entry is found by the request's
    // address, which is compared and never followed.
    std::erase_if(awaited_, [&request](const auto& entry) { return entry.second.request == &request; });
}

}  // namespace tqv
