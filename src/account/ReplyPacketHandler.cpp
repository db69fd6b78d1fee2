#include "account/ReplyPacketHandler.h"

// Order of one reply (Invoke), fixed because screens and callbacks read the account afterwards:
//   1. no handler for the class: the error line and nothing else (the caller's callback still
//      runs, raised by the network manager after Invoke);
//   2. the content-unlock flags the account held, as entities: applying a flag of a held id swaps
//      its record inside the same entity, so the snapshot reads the new values;
//   3. the reply's flags, on Success once the account exists;
//   4. the handler;
//   5. the failure popup for an error code;
//   6. the new-content check: the reply's content-unlock records that match no snapshot flag by
//      type and value are news. Skipped for the login, whose flags are the whole account.

#include <algorithm>
#include <utility>

#include "account/MyPlayer.h"
#include "data/EnumInfo.h"
#include "framework/UIWarning.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyCode.h"

namespace tqv {
namespace {

constexpr const char* kFailureFormat = "{0} FALED REPLYCODE {1}";

bool IsAccountReady() {
    return MyPlayer::Exists() && MyPlayer::Instance().IsInitialized();
}

std::string FormatFailure(std::string_view className, ReplyCode code) {
    std::string text = kFailureFormat;
    text.replace(text.find("{0}"), 3, className);
    text.replace(text.find("{1}"), 3, ReplyCodeText(code));
    return text;
}

}  // namespace

ReplyPacketHandler::ReplyPacketHandler() {
    Add("AgreeTermsResult", &ReplyPacketHandler::HandleAgreeTermsResult);
    Add("DataVersionResult", &ReplyPacketHandler::HandleDataVersionResult);
    Add("LoginResult", &ReplyPacketHandler::HandleLoginResult);
    Add("PingResult", &ReplyPacketHandler::HandlePingResult);
    Add("TokenResult", &ReplyPacketHandler::HandleTokenResult);
}

void ReplyPacketHandler::Install() {
    ApiNetworkManager::SetReplyDispatcherFactory([] { return std::make_unique<ReplyPacketHandler>(); });
}

void ReplyPacketHandler::Add(std::string key, void (ReplyPacketHandler::*handler)(const ReplyPacket&)) {
    const bool added =
        handlers_.emplace(key, [this, handler](const ReplyPacket& packet) { (this->*handler)(packet); })
            .second;
    if (!added)
        platform::EngineLog::Error("DUPLICATE REPLY HANDLER : " + key);
}

void ReplyPacketHandler::Invoke(ReplyPacket& packet) {
    const std::string_view className = packet.ClassName();
    const auto handler = handlers_.find(className);
    if (handler == handlers_.end()) {
        platform::EngineLog::Error(std::string(className) + " Handler Not Exist!!");
        return;
    }
    const ContentUnlockSnapshot snapshot = TakeContentUnlockSnapshot();
    HandlePlayerFlag(packet);
    handler->second(packet);
    ShowFailure(packet);
    CheckNewContents(packet, snapshot);
}

void ReplyPacketHandler::HandlePlayerFlag(const ReplyPacket& packet) {
    if (packet.ReplyCode != ReplyCode::Success || !IsAccountReady())
        return;
    MyPlayer::Instance().PlayerFlag()->AddOrUpdate(packet.PlayerFlagDataRecords);
}

ReplyPacketHandler::ContentUnlockSnapshot ReplyPacketHandler::TakeContentUnlockSnapshot() {
    if (!IsAccountReady())
        return std::nullopt;
    std::vector<const PlayerFlag*> unlocked;
    for (const PlayerFlag* flag : MyPlayer::Instance().PlayerFlag()->Values()) {
        if (flag->Type() == PlayerFlagType::ContentUnlock)
            unlocked.push_back(flag);
    }
    return unlocked;
}

void ReplyPacketHandler::ShowFailure(const ReplyPacket& packet) {
    if (!IsError(packet.ReplyCode))
        return;
    UIWarning::Show(FormatFailure(packet.ClassName(), packet.ReplyCode));
}

void ReplyPacketHandler::CheckNewContents(const ReplyPacket& packet, const ContentUnlockSnapshot& snapshot) {
    if (dynamic_cast<const ReplyPackets::LoginResult*>(&packet) || !snapshot || !packet.PlayerFlagDataRecords)
        return;
    std::vector<PlayerFlagDataRecord> candidates;
    std::copy_if(packet.PlayerFlagDataRecords->begin(), packet.PlayerFlagDataRecords->end(),
                 std::back_inserter(candidates), [](const PlayerFlagDataRecord& record) {
                     return record.Type == PlayerFlagType::ContentUnlock;
                 });
    for (const PlayerFlag* held : *snapshot) {
        std::erase_if(candidates, [held](const PlayerFlagDataRecord& record) {
            return record.Type == held->Type() && record.Value == held->Value();
        });
    }
    if (!candidates.empty())
        MyPlayer::Instance().PlayerFlag()->AddNewPlayerFlag(candidates);
}

}  // namespace tqv
