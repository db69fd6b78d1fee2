#pragma once
// The runner of one request on the wire: a component on a pooled scene object whose send routine
// posts the request frame, waits for the answer without blocking the frame loop, decodes the
// reply frame and reports exactly one outcome (ok, error, time-out or lost host) to its sender.
//
// The HTTP exchange and the reply decoding run on worker threads; they share with the routine only
// a small exchange state, which the routine reads after its completion event is set. The routine
// tests the event once a frame and gives up after 100 s on the monotonic real-time clock
// (Time::RealtimeSinceStartup), never on frames: a headless loop steps far faster than real time,
// and a paused game (time scale 0) still times out. The transport holds the same time-out, which
// ends the request the same way when it comes first.
//
// Runner objects are made two at a time on first need, deactivated and returned to the pool after
// each request, and never destroyed while the application runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "network/ObjectPool.h"
#include "network/PacketEntity.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace tqv {

class PacketSenderBehaviour : public platform::Component {
public:
    using ErrorFunction =
        std::function<void(const RequestPacket& packet, std::int64_t code, const std::string& message)>;
    using HostLostFunction = std::function<void(const std::string& address)>;
    using OkFunction =
        std::function<void(std::int64_t id, const RequestPacket& packet, std::shared_ptr<ReplyPacket> reply)>;
    using SendingFunction = std::function<void(std::int64_t id, const RequestPacket& packet)>;
    using TimeoutFunction = std::function<void(const RequestPacket& packet)>;

    // The sender's answers to the ends of a request.
    struct Outcomes {
        ErrorFunction onError;
        HostLostFunction onHostLost;
        OkFunction onOk;
        SendingFunction onSending;
        TimeoutFunction onTimeout;
    };

    static constexpr double kTimeoutSeconds = 100.0;
    static constexpr int kPoolChunkSize = 2;
    static constexpr const char* kObjectName = "PacketSenderBehaviour";

    // Takes a runner from the pool, names it "<id>:<packet name>:RequestPacket" and starts its send
    // routine; the bearer token is sent when not empty. None (logged) when no runner can be had.
    static PacketSenderBehaviour* CreateNew(PacketEntity entity, std::string bearerToken, Outcomes outcomes);

private:
    using RunnerPool = ObjectPool<platform::Handle<platform::GameObject>>;

    static RunnerPool& Pool();
    static std::optional<platform::Handle<platform::GameObject>> TakeRunnerObject();

    platform::Routine Send(platform::Handle<platform::GameObject> self);
    void TimeOut(const RequestPacket& packet);

    PacketEntity entity_;
    std::string bearerToken_;
    Outcomes outcomes_;
};

}  // namespace tqv
