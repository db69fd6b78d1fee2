/*
 * Draws one chest of the point gauge as short, claimable or received, and turns a tap into a claim
 * or an explanation of the reward. Build() works out the state from the account's points and its
 * list of claimed reward ids, then shows one of three objects. OnClickSlot() later reads the state
 * back from the enable object, so a tap acts on what was last drawn.
 */
#include "screens/quest/UINewbieWeeklyQuestPointSlot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyInfoPopup.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PeriodPointQuestPointReward.h"
#include "platform/GameObject.h"
#include "screens/common/RewardTooltips.h"
#include "screens/common/UIRewardSlot.h"
#include "screens/quest/QuestRows.h"

namespace tqv {

void UINewbieWeeklyQuestPointSlot::Build(const PeriodPointQuestPointRewardData& row) {
    // Keeps the address of the row, which must stay valid for later taps and for the buddy popup.
    periodPointQuestPointRewardData = &row;
    questrows::SetText(textPointReward, std::to_string(row.RewardPoint));
    const PlayerPeriodPointQuest* quest =
        MyPlayer::Instance().PeriodPointQuest()->GetByContentType(ContentType::NewbieWeeklyQuest);
    // Reaching the exact threshold counts: 40 points open a chest of 40, 39 do not. Without a
    // quest the chest shows as short.
    const bool reached = quest && quest->Point() >= row.RewardPoint;
    const bool taken = quest && std::ranges::find(quest->PeriodPointQuestPointRewardDataIds(), row.Id) !=
                                    quest->PeriodPointQuestPointRewardDataIds().end();
    questrows::Show(disable, false);
    questrows::Show(enable, false);
    questrows::Show(received, false);
    // The claimed list matters only once the points suffice, so a chest that is short never shows
    // as received here.
    if (!reached)
        questrows::Show(disable, true);
    else
        questrows::Show(taken ? received : enable, true);
    if (!uiRewardSlot)
        return;
    const RewardData* reward = DataManager::Instance()->Reward().GetDataByGroupId(row.RewardDataGroupId);
    if (!reward)
        return;
    uiRewardSlot->Build(reward->DataType, reward->DataKey, reward->Amount, false);
    // A claimable chest gets no tooltip, because its tap is meant to claim. The callback holds a
    // handle instead of a bare this, so it does nothing if the slot is gone by the time it runs.
    if (!(enable && enable->ActiveSelf()))
        uiRewardSlot->ActiveTooltip(nullptr, [live = platform::Handle<UINewbieWeeklyQuestPointSlot>(this)] {
            if (UINewbieWeeklyQuestPointSlot* slot = live.Get())
                slot->ShowBuddyPopup();
        });
}

void UINewbieWeeklyQuestPointSlot::OnClickSlot() {
    const PeriodPointQuestPointRewardData* row = periodPointQuestPointRewardData;
    if (!row)
        return;
    if (enable && enable->ActiveSelf()) {
        RequestPackets::PeriodPointQuestPointReward request;
        request.PeriodPointQuestPointRewardDataId = row->Id;
        ApiNetworkManager::Instance().SenderA().Send(std::move(request));
        return;
    }
    // With a reward slot present the tap is passed on to it; the box tooltip below covers chests
    // without one and lists the whole reward group rather than a single reward.
    if (uiRewardSlot) {
        uiRewardSlot->OnClickSlot();
        return;
    }
    RewardTooltips::ShowBoxRewardTooltip(
        DataManager::Instance()->Reward().GetAllByGroupId(row->RewardDataGroupId), transform().Position(),
        &transform());
}

void UINewbieWeeklyQuestPointSlot::ShowBuddyPopup() {
    const PeriodPointQuestPointRewardData* row = periodPointQuestPointRewardData;
    const DataManager* tables = DataManager::Instance();
    const RewardData* reward =
        row && tables ? tables->Reward().GetDataByGroupId(row->RewardDataGroupId) : nullptr;
    // Rewards of other kinds end here quietly, so the tooltip callback can be attached whatever
    // the reward is.
    if (!reward || reward->DataType != DataType::Buddy)
        return;
    const BuddyData* buddy = tables->Buddy().GetByDataId(reward->DataKey);
    if (!buddy) {
        Log::Error("UINewbieWeeklyQuestPointSlot: no buddy", reward->DataKey);
        return;
    }
    if (IBuddyInfoPopup* popup = ScreenLinks::Get<IBuddyInfoPopup>()) {
        // The popup is given its buddy before it opens.
        popup->Build(*buddy);
        ScreenLinks::Open<IBuddyInfoPopup>();
    }
}

}  // namespace tqv
