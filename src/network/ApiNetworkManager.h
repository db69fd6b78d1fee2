#pragma once
// The client's single point of contact with the game server: the two channels (SenderA for every
// request but the token refresh and the ping, which go on SenderB), the reply queue, the bearer
// token and its refresh, the ping once a minute, the estimate of the server's clock and the
// popups after which the application closes.
//
// Each frame, once initialised, in this order:
//   1. token refresh when due (an hour before expiry, then every minute until answered);
//   2. TrySend of SenderA, then of SenderB;
//   3. ping when due;
//   4. the reply queue, one reply at a time: a maintenance time ahead of ServerTime drops the
//      queue and shows the maintenance message; an exit order drops the queue and closes the
//      application after a popup; any other reply goes to the reply dispatcher and then to
//      OnReceived, which runs the request's callback (so a callback sees the account updated);
//      a dropped queue ends the frame's update here;
//   5. Update of SenderA, then of SenderB (expired callbacks).
//
// The reply dispatcher comes from a higher library, which installs its factory before Initialize;
// without one, every reply is logged as having no handler.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/MBSingletonBase.h"
#include "network/PacketSender.h"
#include "network/ReceivedPacket.h"
#include "network/ReplyDispatcher.h"
#include "packets/Bytes.h"
#include "packets/DateTime.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace tqv {

class UIWarning;

class ApiNetworkManager : public MBSingletonBase<ApiNetworkManager> {
public:
    using ReplyDispatcherFactory = std::function<std::unique_ptr<ReplyDispatcher>()>;

    // Localised text shown during a server maintenance; "{0}" is the local end time.
    static constexpr const char* kMaintenanceTextKey = "Maintenance_Desc";

    // Raised in subscription order.
    platform::Event<std::int64_t, const ReplyPacket&> OnReceived;
    platform::Event<const std::string&> OnHostLost;
    platform::Event<const RequestPacket&, std::int64_t, const std::string&> OnError;
    platform::Event<std::int64_t, const RequestPacket&> OnSending;
    platform::Event<const RequestPacket&> OnTimeout;
    platform::Event<DateTime> OnMaintenance;

    ApiNetworkManager();
    ~ApiNetworkManager() override;

    // The dispatcher that Initialize creates; nullptr brings back the logging default.
    static void SetReplyDispatcherFactory(ReplyDispatcherFactory factory);

    // Once: the dispatcher, SenderA, SenderB and the stored device hash. Later calls do nothing.
    void Initialize() override;

    // Initialise first (logged as an error) when called before Initialize.
    PacketSender& SenderA();
    PacketSender& SenderB();
    std::deque<ReceivedPacket>& Receiveds() { return receiveds_; }

    // Both channels idle and every received reply applied: what autoplay waits for between clicks.
    bool IsIdle() const {
        return receiveds_.empty() && (!senderA_ || senderA_->IsIdle()) && (!senderB_ || senderB_->IsIdle());
    }

    // Thread-safe; the first id is 1.
    std::int64_t GetPacketSequenceId();

    const std::string& JwtToken() const { return jwtToken_; }
    // The token is refreshed an hour before it expires.
    void SetJwtToken(std::string jwtToken, DateTime expiredAt);
    const std::optional<Bytes>& DeviceHashBytes() const { return deviceHashBytes_; }
    // Keeps the device hash and stores it (base64) under "DeviceHash".
    void SetDeviceHashBytes(const Bytes& bytes);
    const std::string& UserHashId() const { return userHashId_; }
    void SetUserHashId(std::string hashId);
    // The server's time of the last ping or login; the next ping is due a minute later.
    void UpdateLastPingTime(DateTime dateTime);
    // The last ping time plus the real time elapsed since it was set, else the device's UTC time.
    DateTime ServerTime() const;

    // Shows the text in the warning popup and quits the application when the popup closes, by
    // whatever path (its button, the back key, or the close of a later warning shown in it).
    static void CloseApplicationWithPopUp(const std::string& text);

    void Update() override;

private:
    void ReadStoredDeviceHash();
    void RefreshTokenWhenDue();
    void PingWhenDue();
    // False when the queue was dropped, which ends the frame's update.
    bool DrainReplies();
    void Dispatch(const ReceivedPacket& received);
    void ShowMaintenance(DateTime endsAt);
    void QuitWhenWarningClosed();

    static inline ReplyDispatcherFactory dispatcherFactory_;

    std::unique_ptr<ReplyDispatcher> dispatcher_;
    std::deque<ReceivedPacket> receiveds_;
    std::atomic<std::int64_t> seqId_{0};
    std::string jwtToken_;
    std::optional<DateTime> jwtTokenRequestAt_;
    std::optional<DateTime> lastPingTime_;
    DateTime nextPingTime_;
    // Realtime seconds when the last ping time was set.
    double lastPingRealtime_ = 0;
    std::optional<Bytes> deviceHashBytes_;
    std::string userHashId_;
    bool quitPending_ = false;
    platform::Handle<UIWarning> quitWarning_;
    // Last: they unsubscribe from OnReceived when destroyed.
    std::unique_ptr<PacketSender> senderA_;
    std::unique_ptr<PacketSender> senderB_;
};

}  // namespace tqv
