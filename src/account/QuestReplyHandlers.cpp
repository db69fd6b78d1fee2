/*
 * Turns quest and achievement replies into account updates and screen refreshes. Register adds
 * ApplyQuestRecords as a common record set, which ReplyPacketHandler::Invoke runs on a successful
 * reply before the reply's own handler, so the completion handlers only total the points and
 * announce them. The claim handlers update the player's components first, then redraw the open
 * popup, show what was gained and refresh the dots. That order matters because screens read the
 * account when they refresh. Point values come from the design tables, and a missing row lowers
 * the announced total without stopping the handler.
 */
#include "account/QuestReplyHandlers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountReplies.h"
#include "account/LobbyRefresh.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "data/ContentType.h"
#include "data/DataManager.h"
#include "data/DataType.h"
#include "data/EnumInfo.h"
#include "packets/ReplyPackets/PeriodPointQuestModuleRewardResult.h"
#include "packets/ReplyPackets/PeriodPointQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerPeriodPointQuestOpenResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"

namespace tqv {
namespace {

// A popup that is not open gives null and is skipped; nothing is opened from here. Account changes
// must be stored before the call, since an open popup redraws at once.
void RefreshQuestPopup() {
    if (ISinglePlayQuestAchievementPopup* popup = ScreenLinks::IfOpen<ISinglePlayQuestAchievementPopup>()) {
        popup->Refresh();
        popup->RefreshRedDot();
    }
}

void RefreshNewbiePopup() {
    if (INewbieWeeklyQuestPopup* popup = ScreenLinks::IfOpen<INewbieWeeklyQuestPopup>()) {
        popup->Refresh();
        popup->RefreshRedDot();
    }
}

// The points of every quest record the reply carries, by the quest table's point column; a quest
// without a row adds nothing.
template <class Record, class Manager, class PointOf>
int SumQuestPoints(const std::optional<std::vector<Record>>& records, const Manager* manager,
                   PointOf pointOf) {
    // Two records whose rows give 20 and 30 points, plus a third without a row, total 50 and log
    // one error line.
    int point = 0;
    // An absent list becomes an empty one and the sum stays 0. The range-for keeps the temporary
    // vector alive until the loop ends.
    for (const Record& record : records.value_or(std::vector<Record>{})) {
        // With a null manager each record counts as having no row, so each is logged and the sum
        // is 0.
        const auto* row = manager ? manager->GetByDataId(record.DataId) : nullptr;
        if (!row) {
            platform::EngineLog::Error("NO QUEST ROW " + std::to_string(record.DataId));
            continue;
        }
        point += pointOf(*row);
    }
    return point;
}

// The player goes unnamed because ApplyQuestRecords has already stored the reply's daily quest
// records when this runs.
void HandleDailyQuestComplete(const ReplyPackets::PlayerDailyQuestCompleteResult& result, MyPlayer&) {
    RefreshQuestPopup();
    const DataManager* tables = DataManager::Instance();
    const int point =
        SumQuestPoints(result.PlayerDailyQuestDataRecords, tables ? &tables->DailyQuest() : nullptr,
                       [](const DailyQuestData& row) { return row.DailyQuestPoint; });
    LobbyRefresh::RewardPopup(point, std::nullopt);
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

// The lobby's dots are refreshed on a refusal too.
void HandleWeeklyQuestComplete(const ReplyPackets::PlayerWeeklyQuestCompleteResult& result, MyPlayer&) {
    // This handler is registered for every code, so it must test for Success itself. On a refusal
    // the common records were not applied and there are no points to announce.
    if (result.ReplyCode == ReplyCode::Success) {
        RefreshQuestPopup();
        const DataManager* tables = DataManager::Instance();
        const int point =
            SumQuestPoints(result.PlayerWeeklyQuestDataRecords, tables ? &tables->WeeklyQuest() : nullptr,
                           [](const WeeklyQuestData& row) { return row.WeeklyQuestPoint; });
        LobbyRefresh::RewardPopup(point, std::nullopt);
    }
    LobbyRefresh::LobbyDots();
}

void HandleDailyQuestPointReward(const ReplyPackets::PlayerDailyQuestPointRewardResult& result,
                                 MyPlayer& player) {
    // Comes first so that the popup and the dots below reflect the claim.
    player.DailyQuest()->HandlePlayerDailyQuestPointRewardResult(result);
    RefreshQuestPopup();
    // The claim pays out reward records, not quest points, hence the 0.
    LobbyRefresh::RewardPopup(0, result.RewardDataRecords);
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

void HandleWeeklyQuestPointReward(const ReplyPackets::PlayerWeeklyQuestPointRewardResult& result,
                                  MyPlayer& player) {
    player.WeeklyQuest()->HandlePlayerWeeklyQuestPointRewardResult(result);
    RefreshQuestPopup();
    LobbyRefresh::RewardPopup(0, result.RewardDataRecords);
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

void HandleAchievementComplete(const ReplyPackets::PlayerAchievementCompleteResult& result,
                               MyPlayer& player) {
    // Any achievement records in the reply were already stored by ApplyQuestRecords when the
    // component receives the completion.
    player.Achievement()->HandlePlayerAchievementCompleteResult(result);
    RefreshQuestPopup();
    LobbyRefresh::RewardPopup(0, result.RewardDataRecords);
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

// Shared by the two period quest claims, whose replies name these fields alike. The quest record
// is stored here because ApplyQuestRecords takes only the modules, not the quest itself.
template <class Reply>
void ApplyPeriodQuestClaim(const Reply& result, MyPlayer& player) {
    if (result.PlayerPeriodPointQuestDataRecord)
        player.PeriodPointQuest()->AddOrUpdate(*result.PlayerPeriodPointQuestDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(result.RewardDataRecords);
    RefreshNewbiePopup();
}

// A single buddy is announced by its own popup instead of the reward popup.
void HandlePeriodQuestPointReward(const ReplyPackets::PeriodPointQuestPointRewardResult& result,
                                  MyPlayer& player) {
    ApplyPeriodQuestClaim(result, player);
    const auto& rewards = result.RewardDataRecords;
    // Exactly one reward of type Buddy takes this branch; a buddy with a second reward, an empty
    // list or no list goes to the reward popup. The size test must precede front(), which is
    // undefined on an empty vector.
    if (rewards && rewards->size() == 1 && rewards->front().DataType == DataType::Buddy) {
        // A null popup skips only the Build call; the account info and the dots are still
        // refreshed.
        if (IBuddyGetPopup* popup = ScreenLinks::Open<IBuddyGetPopup>())
            popup->Build(rewards->front().DataId);
        LobbyRefresh::AccountInfo();
    } else {
        LobbyRefresh::RewardPopup(0, rewards);
    }
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

// The points the claimed module granted. The reply names the module only through its module
// records: the claimed one is marked rewarded and belongs to the reply's quest. 0 when none is
// found or its row is missing.
int ClaimedModulePoint(const ReplyPackets::PeriodPointQuestModuleRewardResult& result) {
    if (!result.PlayerPeriodPointQuestDataRecord || !result.PlayerPeriodPointQuestModuleDataRecords)
        return 0;
    const std::int64_t questId = result.PlayerPeriodPointQuestDataRecord->Id;
    const auto& modules = *result.PlayerPeriodPointQuestModuleDataRecords;
    // Both tests are needed. For quest 7, an unrewarded module of quest 7 and a rewarded one of
    // quest 9 are passed over, and the first rewarded module of quest 7 is taken.
    const auto claimed = std::find_if(modules.begin(), modules.end(), [questId](const auto& module) {
        return module.IsReward && module.PlayerPeriodQuestId == questId;
    });
    if (claimed == modules.end())
        return 0;
    const DataManager* tables = DataManager::Instance();
    const PeriodPointQuestModuleData* row =
        tables ? tables->PeriodPointQuestModule().GetByDataId(claimed->DataId) : nullptr;
    // A missing row costs only the points: the caller still shows the reply's reward records, with
    // 0 points.
    if (!row) {
        platform::EngineLog::Error("NO PERIOD POINT QUEST MODULE ROW " + std::to_string(claimed->DataId));
        return 0;
    }
    return row->RewardPoint;
}

void HandlePeriodQuestModuleReward(const ReplyPackets::PeriodPointQuestModuleRewardResult& result,
                                   MyPlayer& player) {
    ApplyPeriodQuestClaim(result, player);
    // Points and reward records go into one call, so a module granting both is announced once.
    LobbyRefresh::RewardPopup(ClaimedModulePoint(result), result.RewardDataRecords);
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

// The modules came with the common records before their quest was held and were dropped then; they
// are attached again once the quest is.
void HandlePeriodQuestOpen(const ReplyPackets::PlayerPeriodPointQuestOpenResult& result, MyPlayer& player) {
    if (result.PlayerFlagDataRecords) {
        const auto& flags = *result.PlayerFlagDataRecords;
        // The flag's value is text, so it is compared with the enum's name. Other flags in the
        // reply are left alone here.
        const auto newbie = std::find_if(flags.begin(), flags.end(), [](const PlayerFlagDataRecord& flag) {
            return flag.Type == PlayerFlagType::ContentUnlock &&
                   flag.Value == EnumName(ContentType::NewbieWeeklyQuest);
        });
        if (newbie != flags.end())
            player.PlayerFlag()->AddNewPlayerFlag(*newbie);
    }
    // Must stay ahead of the module call below; swapped, the modules would meet a quest not yet
    // held and be dropped again.
    if (result.PlayerPeriodPointQuestDataRecord)
        player.PeriodPointQuest()->AddOrUpdate(*result.PlayerPeriodPointQuestDataRecord);
    player.PeriodPointQuest()->AddOrUpdate(result.PlayerPeriodPointQuestModuleDataRecords);
    if (ISinglePlayLobby* lobby = ScreenLinks::IfOpen<ISinglePlayLobby>())
        lobby->RefreshRedDot();
}

// The quest progress every successful reply may carry. Modules come after the daily quests and
// before the weekly ones; a module of a quest not held is dropped.
void ApplyQuestRecords(const ReplyPacket& reply) {
    // Needs no readiness check, because Invoke runs the common sets only on Success and once
    // MyPlayer is ready.
    MyPlayer& player = MyPlayer::Instance();
    player.Achievement()->AddOrUpdate(reply.PlayerAchievementDataRecords);
    player.DailyQuest()->AddOrUpdate(reply.PlayerDailyQuestDataRecords);
    player.PeriodPointQuest()->AddOrUpdate(reply.PlayerPeriodPointQuestModuleDataRecords);
    player.WeeklyQuest()->AddOrUpdate(reply.PlayerWeeklyQuestDataRecords);
}

}  // namespace

void QuestReplyHandlers::Register(ReplyHandlerTable& table) {
    // Handlers are found by class name, so their order below is free, but common sets run in the
    // order they were added. Moving this call relative to another family's changes what that
    // family's records find in the account.
    table.AddCommonRecords(&ApplyQuestRecords);
    AccountReplies::Add<ReplyPackets::PlayerDailyQuestCompleteResult>(table, &HandleDailyQuestComplete);
    AccountReplies::AddForEveryCode<ReplyPackets::PlayerWeeklyQuestCompleteResult>(
        table, &HandleWeeklyQuestComplete);
    AccountReplies::Add<ReplyPackets::PlayerDailyQuestPointRewardResult>(table, &HandleDailyQuestPointReward);
    AccountReplies::Add<ReplyPackets::PlayerWeeklyQuestPointRewardResult>(table,
                                                                          &HandleWeeklyQuestPointReward);
    AccountReplies::Add<ReplyPackets::PlayerAchievementCompleteResult>(table, &HandleAchievementComplete);
    AccountReplies::Add<ReplyPackets::PeriodPointQuestPointRewardResult>(table,
                                                                         &HandlePeriodQuestPointReward);
    AccountReplies::Add<ReplyPackets::PeriodPointQuestModuleRewardResult>(table,
                                                                          &HandlePeriodQuestModuleReward);
    AccountReplies::Add<ReplyPackets::PlayerPeriodPointQuestOpenResult>(table, &HandlePeriodQuestOpen);
}

}  // namespace tqv
