/*
 * Keeps the account's flags in a map that owns them, beside a vector of raw pointers that fixes
 * the order of first arrival. Replies feed it through a common-record handler. Newly unlocked
 * contents go into a separate list of bare ids, which is matched against the map only when the
 * lobby asks. A flag must therefore have been merged by AddOrUpdate before GetNewPlayerFlag takes
 * its id, or that announcement is lost.
 */
#include "account/MyPlayerPlayerFlagComponent.h"

#include <algorithm>

#include "account/MyPlayer.h"
#include "data/ContentType.h"
#include "data/EnumInfo.h"
#include "data/PeriodPointQuestType.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerPeriodPointQuestOpen.h"

namespace tqv {
namespace {

bool HoldsFlag(const std::vector<PlayerFlag*>& flags, PlayerFlagType type, std::string_view value) {
    return std::any_of(flags.begin(), flags.end(), [type, value](const PlayerFlag* flag) {
        return flag->Type() == type && flag->Value() == value;
    });
}

// A value that names no ContentType falls back to None, so such a record is queued like any other
// content.
bool IsNewbieWeeklyQuestUnlock(const PlayerFlagDataRecord& record) {
    return record.Type == PlayerFlagType::ContentUnlock &&
           ParseEnum<ContentType>(record.Value).value_or(ContentType::None) == ContentType::NewbieWeeklyQuest;
}

}  // namespace

void MyPlayerPlayerFlagComponent::RegisterReplyHandlers(ReplyHandlerTable& table) {
    table.AddCommonRecords([](const ReplyPacket& reply) {
        MyPlayer::Instance().PlayerFlag()->AddOrUpdate(reply.PlayerFlagDataRecords);
    });
}

void MyPlayerPlayerFlagComponent::AddOrUpdate(const PlayerFlagDataRecord& record) {
    auto held = items_.find(record.Id);
    if (held != items_.end()) {
        // Updated in place: pointers handed out by Values stay valid and the order does not
        // change.
        held->second->Update(record);
        return;
    }
    auto flag = std::make_unique<PlayerFlag>(record);
    // The raw pointer must be taken before the move below; the flag itself keeps its address when
    // the unique_ptr goes into the map.
    order_.push_back(flag.get());
    items_.emplace(record.Id, std::move(flag));
}

void MyPlayerPlayerFlagComponent::AddOrUpdate(
    const std::optional<std::vector<PlayerFlagDataRecord>>& records) {
    if (!records)
        return;
    for (const PlayerFlagDataRecord& record : *records)
        AddOrUpdate(record);
    // A listener may register or clear listeners while it runs.
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const std::function<void()>& listener : listeners)
        listener();
}

bool MyPlayerPlayerFlagComponent::CheckTutorial(TutorialType tutorialType) const {
    return HoldsFlag(order_, PlayerFlagType::Tutorial, EnumName(tutorialType));
}

bool MyPlayerPlayerFlagComponent::CheckContentUnlock(ContentType contentType) const {
    return HoldsFlag(order_, PlayerFlagType::ContentUnlock, EnumName(contentType));
}

void MyPlayerPlayerFlagComponent::AddNewPlayerFlag(
    const std::optional<std::vector<PlayerFlagDataRecord>>& records) {
    if (!records)
        return;
    for (const PlayerFlagDataRecord& record : *records) {
        if (!IsNewbieWeeklyQuestUnlock(record)) {
            AddNewPlayerFlag(record);
            continue;
        }
        RequestPackets::PlayerPeriodPointQuestOpen open;
        open.Type = PeriodPointQuestType::NewbieWeekly;
        ApiNetworkManager::Instance().SenderA().Send(open);
    }
}

PlayerFlag* MyPlayerPlayerFlagComponent::GetNewPlayerFlag() {
    if (newFlagIds_.empty())
        return nullptr;
    auto smallest = std::min_element(newFlagIds_.begin(), newFlagIds_.end());
    auto held = items_.find(*smallest);
    // One entry leaves the list whether or not the flag is held, so an unknown id is not tried
    // again. Pending ids 7, 3, 3 come out as 3, 3, 7.
    newFlagIds_.erase(smallest);
    return held == items_.end() ? nullptr : held->second.get();
}

}  // namespace tqv
