/*
 * Runs one request from a pooled scene object, as a routine that checks for progress once a frame.
 * CreateNew takes and fills a runner, and Send then queues the write step, waits, queues the read
 * step, waits again and calls the matching outcome function. The runner's fields belong to the
 * current request only, so they must be set before the routine starts. A guard inside the routine
 * hands the object back to the pool, so the outcome functions have already run by the time it can
 * serve another request.
 */
#include "network/PacketSenderBehaviour.h"

#include <span>

#include "network/PacketExchange.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketFrame.h"
#include "platform/EngineLog.h"
#include "platform/Http.h"
#include "platform/Paths.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace tqv {
namespace {

using RunnerHandle = platform::Handle<platform::GameObject>;

platform::HttpRequest BuildRequest(const std::string& address, const std::string& bearerToken) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = address;
    // The transport ends a reply that never comes by itself too; no reply is larger than the
    // largest reply text the decoder takes.
    request.timeoutSeconds = PacketSenderBehaviour::kTimeoutSeconds;
    request.maxBodyBytes = PacketDeserializer::MaxReplyTextBytes;
    request.headers["Content-Type"] = "application/octet-stream";
    // Without a token both headers are left out, not sent empty.
    if (!bearerToken.empty()) {
        request.headers["Authorization"] = "Bearer " + bearerToken;
        request.headers["Accept"] = "application/json";
    }
    request.headers["Accept-Encoding"] = "gzip";
    request.headers["OsName"] = platform::Paths::PlatformName();
    request.headers["OsVersion"] = platform::Paths::OperatingSystem();
    request.headers["TimeZoneInfo"] = platform::WallClock::Current().TimeZoneId();
    return request;
}

std::string UndefinedPacketMessage(std::string_view packetName, const Bytes& packetBuffer) {
    // A text that was too large or not base64 leaves the buffer empty and shows as len:0; any
    // other length means that a frame was decoded but gave no reply.
    return std::string(packetName) + " - UNDEFINED PACKET (len:" + std::to_string(packetBuffer.size()) +
           ") " + PacketFrame::DescribeHead(packetBuffer);
}

// Gives the runner object back at every end of the send routine, also when the routine is
// abandoned (its object deactivated or destroyed). It touches only the object, never the
// component, which may be half destroyed by then.
class ReleaseAtEnd {
public:
    ReleaseAtEnd(RunnerHandle object, std::function<void(RunnerHandle&)> release)
        : object_(std::move(object)), release_(std::move(release)) {}
    // A copy would hand the same runner back twice, and two requests could then share it.
    ReleaseAtEnd(const ReleaseAtEnd&) = delete;
    ReleaseAtEnd& operator=(const ReleaseAtEnd&) = delete;
    ~ReleaseAtEnd() { release_(object_); }

private:
    RunnerHandle object_;
    std::function<void(RunnerHandle&)> release_;
};

}  // namespace

PacketSenderBehaviour::RunnerPool& PacketSenderBehaviour::Pool() {
    static RunnerPool pool(
        [] {
            auto* object = platform::GameObject::Create(kObjectName);
            object->AddComponent<PacketSenderBehaviour>();
            platform::DontDestroyOnLoad(object);
            // Runners rest inactive in the pool; CreateNew activates one just before its routine
            // starts.
            object->SetActive(false);
            return RunnerHandle(object);
        },
        [](RunnerHandle& object) {
            if (auto* live = object.Get())
                platform::Destroy(live);
        },
        kPoolChunkSize, true);
    return pool;
}

std::optional<RunnerHandle> PacketSenderBehaviour::TakeRunnerObject() {
    auto object = Pool().GetObject();
    if (object && !object->Get()) {
        // Runners die only with every other object (an engine reset); the pool then starts over.
        Pool().Clear();
        object = Pool().GetObject();
    }
    // Tested again because the second attempt may also give nothing or a dead object.
    if (!object || !object->Get())
        return std::nullopt;
    return object;
}

PacketSenderBehaviour* PacketSenderBehaviour::CreateNew(PacketEntity entity, std::string bearerToken,
                                                        Outcomes outcomes) {
    auto object = TakeRunnerObject();
    auto* runner = object ? (*object)->GetComponent<PacketSenderBehaviour>() : nullptr;
    if (!runner) {
        platform::EngineLog::Error("NO PACKET SENDER RUNNER FOR " + std::string(entity.Packet->Name()));
        return nullptr;
    }
    (*object)->SetActive(true);
    (*object)->SetName(std::to_string(entity.Id) + ":" + std::string(entity.Packet->Name()) +
                       ":RequestPacket");
    // All three fields are filled before StartRoutine, since the routine reads them and may even
    // end inside that call.
    runner->entity_ = std::move(entity);
    runner->bearerToken_ = std::move(bearerToken);
    runner->outcomes_ = std::move(outcomes);
    runner->StartRoutine(runner->Send(*object));
    return runner;
}

platform::Routine PacketSenderBehaviour::Send(platform::Handle<platform::GameObject> self) {
    // Made first, so that each way out below, the early returns included, gives the runner back.
    const ReleaseAtEnd release(std::move(self), [](RunnerHandle& object) {
        if (auto* live = object.Get())
            live->SetActive(false);
        // A handle whose object has died is returned as well; TakeRunnerObject notices it when it
        // is next taken.
        Pool().ReleaseObjects(std::span<const RunnerHandle>(&object, 1));
    });
    // Held by the routine itself, so the references given to the outcome functions stay valid
    // whatever happens to entity_.
    const std::shared_ptr<const RequestPacket> packet = entity_.Packet;
    const std::int64_t id = entity_.Id;
    // A name libcurl refuses leaves the address empty, which the transport reports as an error.
    const auto target = entity_.DestinationUri.Resolve(packet->Name());
    const std::string address = target ? target->ToString() : std::string();

    auto exchange = std::make_shared<PacketExchange>();
    PacketExchange::QueueWriteStep(exchange, packet, BuildRequest(address, bearerToken_));
    platform::EngineLog::Info("SEND");
    // Raised after the write step is queued, so the worker may already be posting while the
    // listeners run.
    outcomes_.onSending(id, *packet);

    const double startedAt = platform::Time::RealtimeSinceStartup();
    // The event is tested before the clock, so an answer seen in the same frame as the limit still
    // counts. Started at 40.0, the wait ends on the first frame at or after 140.0.
    while (!exchange->done.IsSet()) {
        if (platform::Time::RealtimeSinceStartup() - startedAt >= kTimeoutSeconds) {
            // The worker steps hold their own reference to the exchange, so it outlives this
            // routine if the call completes late.
            exchange->Abort();
            TimeOut(*packet);
            co_return;
        }
        co_await platform::WaitForFrame{};
    }

    if (exchange->failure) {
        const ExchangeFailure& failure = *exchange->failure;
        switch (failure.kind) {
            // The transport's time-out and the one above both go through TimeOut, so the sender
            // can not tell them apart.
            case ExchangeFailure::Kind::TimedOut:
                TimeOut(*packet);
                break;
            case ExchangeFailure::Kind::HostLost:
                platform::EngineLog::Error(failure.message);
                outcomes_.onHostLost(address);
                break;
            // Covers a failed serialisation (status 0), an HTTP status such as 500 and the
            // remaining transport errors.
            case ExchangeFailure::Kind::Error:
                outcomes_.onError(*packet, failure.status, failure.message);
                break;
        }
        co_return;
    }

    // The reset must come before the read step is queued. Without it the loop below would end at
    // once on the first round's signal, while the worker is still decoding; done afterwards, it
    // could wipe out the second signal and the wait would not end.
    exchange->done.Reset();
    PacketExchange::QueueReadStep(exchange);
    while (!exchange->done.IsSet())
        co_await platform::WaitForFrame{};

    if (!exchange->decodeError.empty())
        platform::EngineLog::Error("THE REPLYING BYTES CAN NOT DESERIALIZE : " + exchange->decodeError);
    // A decode error ends here too: it leaves no reply, so the request is reported as an error
    // with code 0.
    if (!exchange->reply) {
        outcomes_.onError(*packet, 0, UndefinedPacketMessage(packet->Name(), exchange->packetBuffer));
        co_return;
    }
    // Ownership becomes shared because the reply waits in the owner's queue after this routine has
    // ended.
    std::shared_ptr<ReplyPacket> reply = std::move(exchange->reply);
    platform::EngineLog::Info("RECEIVED : " + std::string(reply->ClassName()));
    outcomes_.onOk(id, *packet, std::move(reply));
}

void PacketSenderBehaviour::TimeOut(const RequestPacket& packet) {
    platform::EngineLog::Error("TIMEOUT.");
    outcomes_.onTimeout(packet);
}

}  // namespace tqv
