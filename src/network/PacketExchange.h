#pragma once
// The state of one request's HTTP exchange, shared by the send routine (main thread) and the
// worker steps: the write step serialises the packet and posts it, the completion step keeps the
// response body or the failure, the read step decodes the body into a reply packet. Each step
// ends by setting `done`; the routine reads the results only after it has seen `done` set, or not
// at all once it has given up (a late completion then only writes into this state).
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "packets/Bytes.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"
#include "platform/Http.h"

namespace tqv {

struct ExchangeFailure {
    enum class Kind {
        Error,
        // The connection could not be opened or broke: the host is lost.
        HostLost,
        // The transport's own time-out ended the exchange.
        TimedOut,
    };
    Kind kind = Kind::Error;
    std::string message;
    // The HTTP status of the response; 0 when none arrived.
    std::int64_t status = 0;
};

class PacketExchange {
public:
    platform::ManualResetEvent done;
    std::optional<ExchangeFailure> failure;
    std::string body;
    // The reply frame decoded from the base64 body; empty when the body was not base64.
    Bytes packetBuffer;
    std::unique_ptr<ReplyPacket> reply;
    // Why the body gave no reply packet; empty when it gave one.
    std::string decodeError;

    // On a worker: serialises the packet and posts it; the completion step runs when the
    // response has arrived.
    static void QueueWriteStep(std::shared_ptr<PacketExchange> exchange,
                               std::shared_ptr<const RequestPacket> packet, platform::HttpRequest request);
    // On a worker: decodes the body kept by the completion step.
    static void QueueReadStep(std::shared_ptr<PacketExchange> exchange);

    // Ends the HTTP call, now or as soon as it has started.
    void Abort();

private:
    void Write(const RequestPacket& packet, platform::HttpRequest request,
               std::shared_ptr<PacketExchange> self);
    void Complete(platform::HttpResponse response);
    void Read();
    void Fail(ExchangeFailure failure);
    void KeepCall(std::shared_ptr<platform::HttpCall> call);

    std::mutex callMutex_;
    std::shared_ptr<platform::HttpCall> call_;
    bool abortRequested_ = false;
};

}  // namespace tqv
