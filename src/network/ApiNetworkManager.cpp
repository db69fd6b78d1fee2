/*
 * Runs the connection from one Update per frame: it sends through two channels, applies the queued
 * replies and keeps the token, the ping and the server clock current. Initialize must create the
 * dispatcher and both senders before Update does more than watch for a pending quit. The last ping
 * time drives ServerTime, which in turn decides when the token and ping are due and whether a
 * maintenance is still ahead. Lost hosts, errors and exit orders all end in the same popup, whose
 * closing quits the application.
 */
#include "network/ApiNetworkManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "base/Base64.h"
#include "base/InvariantFormat.h"
#include "base/ResetRegistry.h"
#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/UIManager.h"
#include "framework/UIWarning.h"
#include "packets/RequestPackets/Ping.h"
#include "packets/RequestPackets/Token.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace tqv {
namespace {

constexpr std::chrono::hours kTokenRefreshLead{1};
constexpr std::chrono::minutes kRetryInterval{1};
constexpr std::chrono::minutes kPingInterval{1};

// Stand-by dispatcher for when no factory is installed or the factory returns null; it logs the
// reply's class name and changes nothing.
class UnhandledReplyDispatcher : public ReplyDispatcher {
public:
    void Invoke(std::int64_t, ReplyPacket& packet) override {
        platform::EngineLog::Error(std::string(packet.ClassName()) + " Handler Not Exist!!");
    }
};

// "2024-05-01 13:05" in the device's local time.
std::string LocalTimeText(DateTime time) {
    using namespace std::chrono;
    // Adding the offset first lets plain calendar arithmetic give local values: 04:05 UTC at an
    // offset of nine hours reads 13:05. The date may move to the next or previous day with it.
    const auto local = time.ToSystemTime() + platform::WallClock::Current().LocalOffset();
    const auto day = floor<days>(local);
    return base::FormatDate(year_month_day{day}) + " " +
           base::FormatTimeOfDay(floor<seconds>(local - day), false);
}

}  // namespace

// Subscribed here rather than in Initialize, so the closing popup is in place for both events from
// construction on.
ApiNetworkManager::ApiNetworkManager() {
    OnHostLost.AddListener(
        [](const std::string& address) { CloseApplicationWithPopUp("LOST CONNECT " + address); });
    OnError.AddListener([](const RequestPacket&, std::int64_t code, const std::string& message) {
        CloseApplicationWithPopUp("Code : " + std::to_string(code) + ", Message : " + message);
    });
}

ApiNetworkManager::~ApiNetworkManager() = default;

void ApiNetworkManager::SetReplyDispatcherFactory(ReplyDispatcherFactory factory) {
    dispatcherFactory_ = std::move(factory);
}

namespace {

// The factory is static and outlives any manager object, so it needs its own entry in the reset
// registry to be emptied.
const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::ApiNetworkManager::dispatcherFactory",
                                  [] { ApiNetworkManager::SetReplyDispatcherFactory(nullptr); }};

}  // namespace

void ApiNetworkManager::Initialize() {
    if (IsInitialized())
        return;
    MBSingletonBase::Initialize();
    platform::DontDestroyOnLoad(&gameObject());
    dispatcher_ = dispatcherFactory_ ? dispatcherFactory_() : nullptr;
    if (!dispatcher_)
        dispatcher_ = std::make_unique<UnhandledReplyDispatcher>();
    // Each sender gets a reference to this manager, which must therefore outlive both.
    senderA_ = std::make_unique<PacketSender>(*this);
    senderB_ = std::make_unique<PacketSender>(*this);
    ReadStoredDeviceHash();
    platform::EngineLog::Info("INITIALIZED.");
}

// Leaves the hash unset when nothing is stored or the text can't be decoded; neither case stops
// initialisation.
void ApiNetworkManager::ReadStoredDeviceHash() {
    const std::string stored = MyPlayerPrefs::GetString(PlayerPrefsKey::DeviceHash);
    if (stored.empty())
        return;
    auto bytes = Base64::Decode(stored);
    if (!bytes) {
        // The stored text is the hash itself, so only the reason is logged.
        platform::EngineLog::Error("DEVICEHASH BYTE CONVERT ERROR - the stored text is not base64");
        return;
    }
    deviceHashBytes_ = std::move(*bytes);
}

PacketSender& ApiNetworkManager::SenderA() {
    if (!senderA_) {
        platform::EngineLog::Error("ApiNetworkManager is used before Initialize");
        Initialize();
    }
    return *senderA_;
}

PacketSender& ApiNetworkManager::SenderB() {
    if (!senderB_) {
        platform::EngineLog::Error("ApiNetworkManager is used before Initialize");
        Initialize();
    }
    return *senderB_;
}

// fetch_add returns the value before the increment, hence the + 1. Id 0 is thus not handed out
// here, which leaves it free to mark a refused request.
std::int64_t ApiNetworkManager::GetPacketSequenceId() {
    return seqId_.fetch_add(1) + 1;
}

void ApiNetworkManager::SetJwtToken(std::string jwtToken, DateTime expiredAt) {
    jwtToken_ = std::move(jwtToken);
    // A token that expires at 13:00 is due for refresh at 12:00. One with less than an hour left
    // is due at once.
    jwtTokenRequestAt_ = expiredAt - kTokenRefreshLead;
}

void ApiNetworkManager::SetDeviceHashBytes(const Bytes& bytes) {
    MyPlayerPrefs::SetString(PlayerPrefsKey::DeviceHash, Base64::Encode(bytes));
    deviceHashBytes_ = bytes;
}

void ApiNetworkManager::SetUserHashId(std::string hashId) {
    userHashId_ = std::move(hashId);
}

// The server time and the local realtime reading form a pair: ServerTime adds the realtime passed
// since this reading, so both must be set together.
void ApiNetworkManager::UpdateLastPingTime(DateTime dateTime) {
    lastPingTime_ = dateTime;
    nextPingTime_ = dateTime + kPingInterval;
    lastPingRealtime_ = platform::Time::RealtimeSinceStartup();
}

DateTime ApiNetworkManager::ServerTime() const {
    if (!lastPingTime_)
        return DateTime::FromSystemTime(platform::WallClock::Current().UtcNow());
    // Realtime is used because changing the device's clock doesn't move it. With a ping time of
    // 12:00:00 set at 100.0 s, a reading of 102.5 s gives 12:00:02.5. The lower bound keeps the
    // estimate from falling before the ping time.
    const double elapsedSeconds = std::max(platform::Time::RealtimeSinceStartup() - lastPingRealtime_, 0.0);
    const std::chrono::milliseconds elapsed(static_cast<std::int64_t>(std::floor(elapsedSeconds * 1000)));
    return *lastPingTime_ + elapsed;
}

// Quitting is armed in two ways: the popup's close action, and a pending flag that Update checks
// for closes that skip the action.
void ApiNetworkManager::CloseApplicationWithPopUp(const std::string& text) {
    ApiNetworkManager& manager = Instance();
    UIWarning* warning = UIManager::Instance().GetUI<UIWarning>();
    if (!warning) {
        platform::EngineLog::Error("NO WARNING POPUP; CLOSING AT ONCE : " + text);
        platform::Engine::RequestQuit();
        return;
    }
    warning->SetText(text);
    // Opening empties the popup's close action, so the action is set after it.
    warning->Open();
    warning->SetCloseCallback([] { platform::Engine::RequestQuit(); });
    manager.quitPending_ = true;
    manager.quitWarning_ = platform::Handle<UIWarning>(warning);
}

void ApiNetworkManager::Update() {
    // Comes before the initialisation check, so a popup shown before Initialize can still end the
    // application.
    QuitWhenWarningClosed();
    if (!IsInitialized() || !senderA_ || !senderB_)
        return;
    RefreshTokenWhenDue();
    senderA_->TrySend();
    senderB_->TrySend();
    PingWhenDue();
    if (!DrainReplies())
        return;
    senderA_->Update();
    senderB_->Update();
}

// A later warning reuses the popup and empties its close action; the quit stays pending until the
// popup is closed by any path.
void ApiNetworkManager::QuitWhenWarningClosed() {
    if (!quitPending_)
        return;
    // A popup that no longer exists counts as closed; otherwise the quit would stay pending for
    // good.
    const UIWarning* warning = quitWarning_.Get();
    if (warning && warning->IsOpen())
        return;
    quitPending_ = false;
    platform::Engine::RequestQuit();
}

// Does nothing until SetJwtToken has given a due time. Each request moves that time a minute on,
// which spaces the retries, and a new token replaces it.
void ApiNetworkManager::RefreshTokenWhenDue() {
    if (!jwtTokenRequestAt_ || *jwtTokenRequestAt_ > ServerTime())
        return;
    *jwtTokenRequestAt_ = *jwtTokenRequestAt_ + kRetryInterval;
    senderB_->Send(RequestPackets::Token{});
}

void ApiNetworkManager::PingWhenDue() {
    // Needs both a token and a first server time, so no ping goes out before they are set.
    if (!jwtTokenRequestAt_ || !lastPingTime_)
        return;
    const DateTime now = ServerTime();
    if (nextPingTime_ > now)
        return;
    // With a ping due at 23:59:20 and now 23:59:30, the next would be 00:00:20 and is pulled back
    // to 00:00:00.
    nextPingTime_ = nextPingTime_ + kPingInterval;
    // The next ping of a new day comes at its midnight; the ping reply sets the real next time.
    if (nextPingTime_.DayNumber() != now.DayNumber())
        nextPingTime_ = nextPingTime_.Date();
    senderB_->Send(RequestPackets::Ping{});
}

// Maintenance is tested before exit, so a reply carrying both shows the maintenance message and
// doesn't arm the quit.
bool ApiNetworkManager::DrainReplies() {
    while (!receiveds_.empty()) {
        // Moved out and popped before any handler runs, so a handler may add to the queue without
        // touching this reply. Replies added meanwhile are handled in the same loop.
        ReceivedPacket received = std::move(receiveds_.front());
        receiveds_.pop_front();
        ReplyPacket& reply = *received.ReplyPacket;
        // Against the server's clock: the device's clock may be set anywhere.
        if (reply.MaintenanceTime > ServerTime()) {
            receiveds_.clear();
            OnMaintenance.Invoke(reply.MaintenanceTime);
            ShowMaintenance(reply.MaintenanceTime);
            return false;
        }
        if (reply.Exit) {
            receiveds_.clear();
            CloseApplicationWithPopUp(ReplyCodeText(reply.ReplyCode));
            return false;
        }
        // Dispatch swallows exceptions, so OnReceived is raised even when the handler failed.
        Dispatch(received);
        OnReceived.Invoke(received.Id, reply);
    }
    return true;
}

void ApiNetworkManager::Dispatch(const ReceivedPacket& received) {
    ReplyPacket& reply = *received.ReplyPacket;
    // A failing handler must not stop the replies behind it.
    try {
        dispatcher_->Invoke(received.Id, reply);
    } catch (const std::exception& failure) {
        platform::EngineLog::Error(std::string(reply.ClassName()) + " HANDLING FAILED : " + failure.what());
    } catch (...) {
        platform::EngineLog::Error(std::string(reply.ClassName()) + " HANDLING FAILED");
    }
}

// Uses the plain warning, so closing it leaves the application running.
void ApiNetworkManager::ShowMaintenance(DateTime endsAt) {
    UIWarning::Show(LocalizeManager::Instance().GetText(kMaintenanceTextKey, LocalTimeText(endsAt)));
}

}  // namespace tqv
