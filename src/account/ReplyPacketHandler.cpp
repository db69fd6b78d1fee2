#include "account/ReplyPacketHandler.h"

// Order of one reply (Invoke), fixed because screens and callbacks read the account afterwards:
//   1. a reply of another class than the one its request awaits: the " IS NOT " error line and
//      nothing else (a server answering Login with GameStartResult must not start a run);
//   2. no handler for the class: the " Handler Not Exist!!" error line and nothing else;
//   3. the content-unlock flags the account held, as entities: applying a flag of a held id swaps
//      its record inside the same entity, so the snapshot reads the new values;
//   4. on Success once the account exists, the common record sets, in the order they were added;
//   5. the handler;
//   6. the failure popup for an error code;
//   7. the new-content check: the reply's content-unlock records that match no snapshot flag by
//      type and value are news. Skipped for the login, whose flags are the whole account.
// The network manager raises OnReceived after Invoke in every case, so the caller's callback runs
// last and sees the account updated. Handlers come from the families that own them; nothing here
// grows with a new reply class.

#include <algorithm>
#include <memory>
#include <string>

#include "account/BuddyReplyHandlers.h"
#include "account/CheatReplyHandlers.h"
#include "account/EvolveReplyHandlers.h"
#include "account/GachaReplyHandlers.h"
#include "account/GearReplyHandlers.h"
#include "account/LoginReplyHandlers.h"
#include "account/MyPlayer.h"
#include "account/PatrolReplyHandlers.h"
#include "account/QuestReplyHandlers.h"
#include "account/RewardReplyHandlers.h"
#include "account/RunReplyHandlers.h"
#include "account/ShopReplyHandlers.h"
#include "framework/UIWarning.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyCode.h"
#include "packets/ReplyPackets/LoginResult.h"

namespace tqv {
namespace {

constexpr const char* kFailureFormat = "{0} FALED REPLYCODE {1}";

std::string FormatFailure(std::string_view className, ReplyCode code) {
    std::string text = kFailureFormat;
    text.replace(text.find("{0}"), 3, className);
    text.replace(text.find("{1}"), 3, ReplyCodeText(code));
    return text;
}

}  // namespace

ReplyPacketHandler::ReplyPacketHandler(ApiNetworkManager& network, ReplyHandlerTable handlers)
    : handlers_(std::move(handlers)), awaited_(network) {}

ReplyHandlerTable ReplyPacketHandler::AccountHandlers() {
    ReplyHandlerTable table;
    CheatReplyHandlers::Register(table);
    QuestReplyHandlers::Register(table);
    MyPlayerPlayerFlagComponent::RegisterReplyHandlers(table);
    LoginReplyHandlers::Register(table);
    RunReplyHandlers::Register(table);
    GachaReplyHandlers::Register(table);
    GearReplyHandlers::Register(table);
    BuddyReplyHandlers::Register(table);
    EvolveReplyHandlers::Register(table);
    ShopReplyHandlers::Register(table);
    PatrolReplyHandlers::Register(table);
    RewardReplyHandlers::Register(table);
    return table;
}

void ReplyPacketHandler::Install() {
    ApiNetworkManager::SetReplyDispatcherFactory([] {
        return std::make_unique<ReplyPacketHandler>(ApiNetworkManager::Instance(), AccountHandlers());
    });
}

void ReplyPacketHandler::Invoke(std::int64_t requestId, ReplyPacket& packet) {
    if (!AnswersItsRequest(requestId, packet))
        return;
    const ReplyHandlerTable::Handler* handler = handlers_.Find(packet.ClassName());
    if (!handler) {
        platform::EngineLog::Error(std::string(packet.ClassName()) + " Handler Not Exist!!");
        return;
    }
    const ContentUnlockSnapshot snapshot = TakeContentUnlockSnapshot();
    ApplyCommonRecords(packet);
    (*handler)(packet);
    ShowFailure(packet);
    CheckNewContents(packet, snapshot);
}

bool ReplyPacketHandler::AnswersItsRequest(std::int64_t requestId, const ReplyPacket& packet) {
    const std::optional<std::string_view> awaited = awaited_.Take(requestId);
    if (!awaited || *awaited == packet.ClassName())
        return true;
    platform::EngineLog::Error(std::string(packet.ClassName()) + " IS NOT " + std::string(*awaited));
    return false;
}

void ReplyPacketHandler::ApplyCommonRecords(const ReplyPacket& packet) const {
    if (packet.ReplyCode != ReplyCode::Success || !MyPlayer::IsReady())
        return;
    for (const ReplyHandlerTable::Handler& apply : handlers_.CommonRecords())
        apply(packet);
}

ReplyPacketHandler::ContentUnlockSnapshot ReplyPacketHandler::TakeContentUnlockSnapshot() {
    if (!MyPlayer::IsReady())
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
