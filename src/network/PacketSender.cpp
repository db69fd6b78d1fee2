/*
 * Takes requests in, sends them one after another and passes each result on to the owner's events.
 * Enqueue checks and stamps a request and stores its callback under the new id; TrySend moves the
 * oldest one to a runner, whose outcome functions lead back into the On methods here. The
 * in-flight mark ties these together: it holds back the next send, refuses a second request of the
 * same name and keeps the callback from expiring. A callback runs only from OnReceived, so a
 * request that ends in an error or time-out has its callback dropped by Update without a call.
 */
#include "network/PacketSender.h"

#include <exception>
#include <string_view>

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/BuildSettingSO.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/GameSettings.h"
#include "network/ApiNetworkManager.h"
#include "network/PacketSenderBehaviour.h"
#include "platform/EngineLog.h"
#include "platform/Time.h"

namespace tqv {
namespace {

constexpr std::string_view kCheatPrefix = "Cheat";

}  // namespace

PacketSender::PacketSender(ApiNetworkManager& owner) : owner_(owner) {
    receivedListenerId_ = owner_.OnReceived.AddListener(
        [this](std::int64_t id, const ReplyPacket& reply) { OnReceived(id, reply); });
    auto& assets = AssetManager::Instance();
    const auto* build = assets.GetAsset<BuildSettingSO>(AssetKey::BuiltInKey, "BuildSetting");
    // Without the build settings the development address and an empty build version stay in use;
    // without the build type only the address does.
    if (!build)
        return;
    const auto* buildType = assets.GetAsset<BuildTypeSettingSO>(
        AssetKey::BuiltInKey, BuildTypeSettingSO::kAssetPrefix + build->buildType);
    buildVersion_ = std::to_string(build->buildNo);
    if (buildType)
        gameServerUri_ = buildType->serverBaseUrl;
}

PacketSender::~PacketSender() {
    // The listener captures this sender, so it must not stay subscribed after the sender is gone.
    owner_.OnReceived.RemoveListener(receivedListenerId_);
}

bool PacketSender::IsRefused(const RequestPacket& packet) const {
    const std::string_view name = packet.Name();
    if (name.empty()) {
        platform::EngineLog::Error("A REQUEST OUTSIDE THE PACKET CATALOGUE CAN NOT BE SENT");
        return true;
    }
    if (name.starts_with(kCheatPrefix) && !GameSettings::ActiveCheat) {
        platform::EngineLog::Warning(std::string(name) + " IS A CHEAT COMMAND AND CHEATS ARE OFF");
        return true;
    }
    // Only names are compared, so a request is refused even when its contents differ from the
    // queued one.
    for (const PacketEntity& queued : entities_) {
        if (queued.Packet->Name() == name)
            return true;
    }
    return inFlight_ && inFlight_->name == name;
}

std::int64_t PacketSender::Enqueue(std::shared_ptr<RequestPacket> packet, PacketCallback callback) {
    if (IsRefused(*packet))
        return 0;
    // Stamped while the packet is still writable; from the queue on it is shared as const with the
    // worker that serialises it.
    packet->SenderToken = PacketSenderToken{buildVersion_, std::nullopt, owner_.DeviceHashBytes()};
    auto destination = Uri::Parse(gameServerUri_);
    if (!destination) {
        platform::EngineLog::Error("MALFORMED SERVER ADDRESS : " + gameServerUri_);
        return 0;
    }
    // The id is taken after the last check, so a refused request uses up none. Its callback is not
    // kept either, and a caller that gets 0 must not wait for it.
    const std::int64_t id = owner_.GetPacketSequenceId();
    entities_.push_back(PacketEntity{std::move(*destination), id, std::move(packet)});
    if (callback)
        callbacks_[id] = PacketCallbackInfo{std::move(callback), std::nullopt};
    return id;
}

void PacketSender::TrySend() {
    if (entities_.empty() || inFlight_)
        return;
    PacketEntity entity = std::move(entities_.front());
    entities_.pop_front();
    StartCallbackClock(entity.Id);
    // Marked before the runner starts: its routine may end within CreateNew and clear the mark.
    inFlight_ = InFlightRequest{entity.Id, std::string(entity.Packet->Name())};
    // The bearer token is read now, not at queuing, so a request that waited goes out with the
    // token current at this moment.
    PacketSenderBehaviour* runner = PacketSenderBehaviour::CreateNew(
        std::move(entity), owner_.JwtToken(),
        {[this](const RequestPacket& packet, std::int64_t code, const std::string& message) {
             OnError(packet, code, message);
         },
         [this](const std::string& address) { OnHostLost(address); },
         [this](std::int64_t id, const RequestPacket& packet, std::shared_ptr<ReplyPacket> reply) {
             OnOk(id, packet, std::move(reply));
         },
         [this](std::int64_t id, const RequestPacket& packet) { OnSending(id, packet); },
         [this](const RequestPacket& packet) { OnTimeout(packet); }});
    if (!runner) {
        // No routine is running that could clear the mark, and leaving it set would block the
        // channel.
        inFlight_.reset();
        return;
    }
    runner->transform().SetParent(&owner_.transform());
}

void PacketSender::StartCallbackClock(std::int64_t id) {
    auto found = callbacks_.find(id);
    if (found != callbacks_.end())
        found->second.UntilAt = platform::Time::RealtimeSinceStartup() + PacketCallbackInfo::kLifetimeSeconds;
}

void PacketSender::Update() {
    const double now = platform::Time::RealtimeSinceStartup();
    for (const auto& [id, info] : callbacks_) {
        // With a clock started at 100.0 the callback expires after 115.0, but a request still on
        // the wire at 130.0 keeps it. Once OnOk clears the mark that protection is gone, which is
        // why the owner must apply its replies before this runs.
        const bool onTheWire = inFlight_ && inFlight_->id == id;
        if (info.UntilAt && *info.UntilAt < now && !onTheWire)
            removables_.push_back(id);
    }
    // Erased in a second pass, because erasing inside the loop above would invalidate its
    // iterator.
    for (std::int64_t id : removables_)
        callbacks_.erase(id);
    removables_.clear();
}

void PacketSender::OnSending(std::int64_t id, const RequestPacket& packet) {
    owner_.OnSending.Invoke(id, packet);
}

void PacketSender::OnOk(std::int64_t id, const RequestPacket&, std::shared_ptr<ReplyPacket> reply) {
    owner_.Receiveds().push_back(ReceivedPacket{id, std::move(reply)});
    inFlight_.reset();
}

void PacketSender::OnError(const RequestPacket& packet, std::int64_t code, const std::string& message) {
    platform::EngineLog::Warning(std::string(packet.Name()) + " : " + message + " (" + std::to_string(code) +
                                 ")");
    // Listeners run while the mark is still set, so sending the same class again from inside one
    // is refused. OnTimeout keeps the same order.
    owner_.OnError.Invoke(packet, code, message);
    inFlight_.reset();
}

void PacketSender::OnTimeout(const RequestPacket& packet) {
    owner_.OnTimeout.Invoke(packet);
    inFlight_.reset();
}

void PacketSender::OnHostLost(const std::string& address) {
    // The mark is left set here, so IsIdle stays false and the callback of this request does not
    // expire.
    owner_.OnHostLost.Invoke(address);
}

void PacketSender::OnReceived(std::int64_t id, const ReplyPacket& reply) {
    auto found = callbacks_.find(id);
    // Ids of the other channel arrive here too, as do requests sent without a callback.
    if (found == callbacks_.end())
        return;
    // Moved out and erased before the call, so it runs at most once and may itself send requests
    // that change the map.
    PacketCallback callback = std::move(found->second.Callback);
    callbacks_.erase(found);
    // A throwing callback is logged here and does not reach the owner's event.
    try {
        callback(reply);
    } catch (const std::exception& failure) {
        platform::EngineLog::Warning(failure.what());
    } catch (...) {
        platform::EngineLog::Warning("A REPLY CALLBACK FAILED");
    }
}

}  // namespace tqv
