#pragma once
// One channel to the game server: a queue of requests of which at most one is on the wire.
//
// A request is queued (refused when one of the same class is queued or on the wire), then leaves
// the queue on a later TrySend and is run by a PacketSenderBehaviour, and ends by exactly one of
// ok, error, time-out or lost host. Ok, error and time-out free the channel for the next request;
// a lost host leaves it blocked (the application closes after the popup). Replies are not handled
// here: an ok reply is queued on the owner, whose per-frame update applies it and then raises
// OnReceived, through which this sender calls the request's callback.
//
// Ids come from the owner's counter, shared by both channels, so every sender looks only in its
// own callback map. Everything here runs on the main thread.
#include <concepts>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/PacketCallback.h"
#include "network/PacketCallbackInfo.h"
#include "network/PacketEntity.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

class ApiNetworkManager;

class PacketSender {
public:
    // Where requests go before the build-type settings asset is read.
    static constexpr const char* kDevelopmentServerUri = "http://127.0.0.1:8470/";

    // Reads the build number and the server address from the "BuiltIn" settings assets and
    // subscribes the reply step to the owner's OnReceived.
    explicit PacketSender(ApiNetworkManager& owner);
    ~PacketSender();
    PacketSender(const PacketSender&) = delete;
    PacketSender& operator=(const PacketSender&) = delete;

    // Queues the request and gives its id, or 0 when refused: a request of the same class queued
    // or on the wire, a cheat command while cheats are off, a packet outside the catalogue or a
    // malformed server address. The callback, when given, runs with the reply after the reply has
    // been applied.
    template <typename T>
    requires std::derived_from<T, RequestPacket> std::int64_t Send(T packet, PacketCallback callback = {}) {
        return Enqueue(std::make_shared<T>(std::move(packet)), std::move(callback));
    }

    // Nothing queued and nothing on the wire.
    bool IsIdle() const { return entities_.empty() && !inFlight_; }

    // Once a frame: starts the head of the queue when no request is on the wire.
    void TrySend();
    // Once a frame, after the owner's replies: drops the callbacks that have expired.
    void Update();

    void OnSending(std::int64_t id, const RequestPacket& packet);
    void OnOk(std::int64_t id, const RequestPacket& packet, std::shared_ptr<ReplyPacket> reply);
    void OnError(const RequestPacket& packet, std::int64_t code, const std::string& message);
    void OnTimeout(const RequestPacket& packet);
    void OnHostLost(const std::string& address);

private:
    // The request on the wire: the channel's in-flight mark. Kept apart from its runner, which goes
    // back to the pool even when a lost host leaves the mark set.
    struct InFlightRequest {
        std::int64_t id = 0;
        std::string name;
    };

    std::int64_t Enqueue(std::shared_ptr<RequestPacket> packet, PacketCallback callback);
    bool IsRefused(const RequestPacket& packet) const;
    void OnReceived(std::int64_t id, const ReplyPacket& reply);
    void StartCallbackClock(std::int64_t id);

    ApiNetworkManager& owner_;
    int receivedListenerId_ = 0;
    std::map<std::int64_t, PacketCallbackInfo> callbacks_;
    std::deque<PacketEntity> entities_;
    std::vector<std::int64_t> removables_;
    std::optional<InFlightRequest> inFlight_;
    std::string gameServerUri_ = kDevelopmentServerUri;
    std::string buildVersion_;
};

}  // namespace tqv
