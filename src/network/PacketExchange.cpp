/*
 * Carries one request through two rounds of worker steps: the packet is serialised and posted, and
 * later the base64 reply text is decoded into a packet. The caller waits on the same event in both
 * rounds, so it must reset the event before queuing the second. Results are stored before the
 * event is set, which lets the waiting thread read them without a lock. The mutex covers just the
 * HTTP call and the abort mark.
 */
#include "network/PacketExchange.h"

#include <exception>

#include "base/Base64.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"

namespace tqv {
void PacketExchange::QueueWriteStep(std::shared_ptr<PacketExchange> exchange,
                                    std::shared_ptr<const RequestPacket> packet,
                                    platform::HttpRequest request) {
    platform::WorkerPool::Shared().Queue(
        [exchange = std::move(exchange), packet = std::move(packet), request = std::move(request)]() mutable {
            // The exchange is passed as a copy: Write moves its own into the completion handler,
            // while the one captured here keeps the object alive until Write returns.
            exchange->Write(*packet, std::move(request), exchange);
        });
}

void PacketExchange::QueueReadStep(std::shared_ptr<PacketExchange> exchange) {
    platform::WorkerPool::Shared().Queue([exchange = std::move(exchange)] { exchange->Read(); });
}

void PacketExchange::Abort() {
    std::lock_guard lock(callMutex_);
    abortRequested_ = true;
    if (call_)
        call_->Abort();
}

void PacketExchange::Write(const RequestPacket& packet, platform::HttpRequest request,
                           std::shared_ptr<PacketExchange> self) {
    try {
        const Bytes frame = PacketSerializer::Serialize(packet);
        if (frame.empty()) {
            Fail({ExchangeFailure::Kind::Error, std::string(packet.Name()) + " CAN NOT BE SERIALIZED", 0});
            return;
        }
        request.body.assign(frame.begin(), frame.end());
        KeepCall(platform::HttpClient::Current().Send(
            std::move(request), [self = std::move(self)](platform::HttpResponse response) {
                self->Complete(std::move(response));
            }));
    } catch (const std::exception& failure) {
        Fail({ExchangeFailure::Kind::Error, failure.what(), 0});
    }
}

void PacketExchange::Complete(platform::HttpResponse response) {
    using Error = platform::HttpResponse::Error;
    using Kind = ExchangeFailure::Kind;
    switch (response.error) {
        case Error::None:
            break;
        case Error::ConnectionFailed:
        case Error::HostNotFound:
            Fail({Kind::HostLost, response.errorText, response.status});
            return;
        case Error::Timeout:
            Fail({Kind::TimedOut, response.errorText, response.status});
            return;
        default:
            Fail({Kind::Error, response.errorText, response.status});
            return;
    }
    // An error status ends the request at once instead of leaving it to the time-out.
    if (response.status < 200 || response.status >= 300) {
        // The accepted range is half open: 204 goes on to the body, while 404 ends here as "HTTP
        // STATUS 404".
        Fail({ExchangeFailure::Kind::Error, "HTTP STATUS " + std::to_string(response.status),
              response.status});
        return;
    }
    body = std::move(response.body);
    done.Set();
}

void PacketExchange::Read() {
    // Checked before decoding, so an oversized text costs no decode; a text of exactly the limit
    // is still taken.
    if (body.size() > PacketDeserializer::MaxReplyTextBytes) {
        decodeError = "the reply text of " + std::to_string(body.size()) + " bytes is too large";
    } else if (auto frame = Base64::Decode(body)) {
        packetBuffer = std::move(*frame);
        // The frame stays in packetBuffer even when no reply can be made of it, so the error
        // message can give its size and head.
        auto result = PacketDeserializer::DeserializeReply(packetBuffer);
        if (result.Ok())
            reply = std::move(result.value);
        else
            decodeError = std::move(result.error);
    } else {
        decodeError = "the reply text is not base64";
    }
    done.Set();
}

void PacketExchange::Fail(ExchangeFailure failure) {
    this->failure = std::move(failure);
    done.Set();
}

void PacketExchange::KeepCall(std::shared_ptr<platform::HttpCall> call) {
    std::lock_guard lock(callMutex_);
    call_ = std::move(call);
    // An Abort that came before the call was kept found nothing to end and left only the mark, so
    // it is carried out here.
    if (call_ && abortRequested_)
        call_->Abort();
}

}  // namespace tqv
