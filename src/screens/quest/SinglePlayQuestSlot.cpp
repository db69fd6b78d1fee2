/*
 * Shows a daily or a weekly quest in the same slot layout and handles its taps. BuildDaily() and
 * BuildWeekly() set slotState, pick the quest by index and pass through their own refresh method
 * into the shared Refresh(). slotState then tells the click handlers which of the two quest
 * pointers to read, so the pointer of the other kind may be left over from an earlier build. The
 * quests are held by plain pointer and must outlive the slot's use of them.
 */
#include "screens/quest/SinglePlayQuestSlot.h"

#include <utility>
#include <vector>

#include "account/MyPlayer.h"
#include "framework/LocalizeManager.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerDailyQuestComplete.h"
#include "packets/RequestPackets/PlayerWeeklyQuestComplete.h"
#include "platform/GameObject.h"
#include "screens/quest/QuestRows.h"

namespace tqv {

void SinglePlayQuestSlot::BuildDaily(int idx) {
    slotState = SlotState::Daily;
    // Cleared before the range check, so after an index out of range a tap on claim finds no quest
    // and sends nothing. The texts and buttons drawn earlier stay as they were.
    singlePlayPlayerDailyQuest = nullptr;
    const auto rows = questrows::InClaimOrder(MyPlayer::Instance().DailyQuest()->Values());
    if (idx < 0 || idx >= static_cast<int>(rows.size()))
        return;
    singlePlayPlayerDailyQuest = rows[idx];
    RefreshDaily();
}

// Works like BuildDaily() on the weekly quests; singlePlayPlayerDailyQuest is left untouched
// because slotState now steers the clicks away from it.
void SinglePlayQuestSlot::BuildWeekly(int idx) {
    slotState = SlotState::Weekly;
    singlePlayPlayerWeeklyQuest = nullptr;
    const auto rows = questrows::InClaimOrder(MyPlayer::Instance().WeeklyQuest()->Values());
    if (idx < 0 || idx >= static_cast<int>(rows.size()))
        return;
    singlePlayPlayerWeeklyQuest = rows[idx];
    RefreshWeekly();
}

// Redraws the quest already chosen without sorting or picking again, so the slot keeps its quest
// even if the claim order has changed since. Without a quest or its data nothing is redrawn.
void SinglePlayQuestSlot::RefreshDaily() {
    const PlayerDailyQuest* quest = singlePlayPlayerDailyQuest;
    const DailyQuestData* data = quest ? quest->DataOrLog() : nullptr;
    if (!data)
        return;
    Refresh(data->DailyQuestPoint, data->DisplayName, quest->Value(), data->Value, quest->IsReward(),
            quest->CanGetReward());
}

void SinglePlayQuestSlot::RefreshWeekly() {
    const PlayerWeeklyQuest* quest = singlePlayPlayerWeeklyQuest;
    const WeeklyQuestData* data = quest ? quest->DataOrLog() : nullptr;
    if (!data)
        return;
    Refresh(data->WeeklyQuestPoint, data->DisplayName, quest->Value(), data->Value, quest->IsReward(),
            quest->CanGetReward());
}

void SinglePlayQuestSlot::Refresh(int point, const std::string& displayName, std::int64_t value,
                                  std::int64_t total, bool isReward, bool canGetReward) {
    questrows::SetText(textPoint, std::to_string(point));
    questrows::SetText(textQuestName, LocalizeManager::Instance().GetText(displayName));
    questrows::SetGauge(questGauge, questrows::Ratio(value, total));
    questrows::SetText(textQuestGauge, questrows::Progress(value, total));
    // Every button is hidden before one is shown, so a reused slot can't show two. A taken reward
    // is tested first and wins over canGetReward.
    questrows::Show(btnMove, false);
    questrows::Show(btnGet, false);
    questrows::Show(btnComplete, false);
    if (isReward)
        questrows::Show(btnComplete, true);
    else if (canGetReward)
        questrows::Show(btnGet, true);
    else
        questrows::Show(btnMove, true);
}

// Reads the indicator of the quest that slotState selects. If that quest or its data is absent,
// GoTo still runs, with an empty string.
void SinglePlayQuestSlot::OnClickMove() {
    std::string indicator;
    if (slotState == SlotState::Daily) {
        if (const DailyQuestData* data =
                singlePlayPlayerDailyQuest ? singlePlayPlayerDailyQuest->Data() : nullptr)
            indicator = data->Indicator;
    } else if (const WeeklyQuestData* data =
                   singlePlayPlayerWeeklyQuest ? singlePlayPlayerWeeklyQuest->Data() : nullptr) {
        indicator = data->Indicator;
    }
    UIManager::Instance().GoTo(indicator);
}

void SinglePlayQuestSlot::OnClickGet() {
    if (slotState == SlotState::Daily) {
        const PlayerDailyQuest* quest = singlePlayPlayerDailyQuest;
        const DailyQuestData* data = quest ? quest->DataOrLog() : nullptr;
        if (!data)
            return;
        // Compares the current progress at the moment of the tap: for a target of 5, a value of 4
        // only shows the toast, while 5 sends the claim.
        if (quest->Value() < data->Value) {
            questrows::Toast("WarningGetDailyQuest");
            return;
        }
        RequestPackets::PlayerDailyQuestComplete request;
        request.DailyQuestId = quest->Id();
        ApiNetworkManager::Instance().SenderA().Send(std::move(request));
        // Ends the daily case here, so one tap can't go on to claim the weekly quest below.
        return;
    }
    const PlayerWeeklyQuest* quest = singlePlayPlayerWeeklyQuest;
    const WeeklyQuestData* data = quest ? quest->DataOrLog() : nullptr;
    if (!data)
        return;
    if (quest->Value() < data->Value) {
        questrows::Toast("WarningGetWeeklyQuest");
        return;
    }
    // The request carries just the quest id; the slot's own state doesn't change on sending.
    RequestPackets::PlayerWeeklyQuestComplete request;
    request.WeeklyQuestId = quest->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

}  // namespace tqv
