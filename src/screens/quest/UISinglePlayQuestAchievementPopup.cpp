/*
 * Drives three tabs from one popupState, which decides the title, the marked tab, the visible view
 * and the kind of row the lists build. The lists pull their rows: OnCreated hands them callbacks,
 * and Refresh later sets a count and scrolls to the top. Because ProvideData reads popupState, the
 * state has to be set before Refresh runs, as Open and SelectTab do. The red dots do not depend on
 * the tab and are refreshed separately.
 */
#include "screens/quest/UISinglePlayQuestAchievementPopup.h"

#include <algorithm>
#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Transform.h"
#include "screens/quest/QuestPointRewardSlot.h"
#include "screens/quest/QuestRows.h"
#include "screens/quest/SinglePlayAchievementSlot.h"
#include "screens/quest/SinglePlayQuestSlot.h"

namespace tqv {
namespace {

// The switch has no default, so a compiler can warn when a new state lacks a name; the last return
// covers values outside the enum.
const char* StateName(UISinglePlayQuestAchievementPopup::PopupState state) {
    switch (state) {
        case UISinglePlayQuestAchievementPopup::PopupState::Daily:
            return "Daily";
        case UISinglePlayQuestAchievementPopup::PopupState::Weekly:
            return "Weekly";
        case UISinglePlayQuestAchievementPopup::PopupState::Achievement:
            return "Achievement";
    }
    return "";
}

// True when at least one quest has a reward that is reachable but not yet taken. Null entries are
// skipped, and an empty list gives false.
template <typename Quest>
bool AnyClaimable(const std::vector<Quest*>& quests) {
    return std::any_of(quests.begin(), quests.end(), [](const Quest* quest) {
        return quest && quest->CanGetReward() && !quest->IsReward();
    });
}

// The largest point of the reward rows; 0 on an empty table.
template <typename Rows, typename PointOf>
int LargestPoint(const Rows& rows, PointOf pointOf) {
    // Scans every row, so the table needs no order: points 20, 100, 60 give 100.
    int largest = 0;
    for (const auto& row : rows)
        largest = std::max(largest, pointOf(row));
    return largest;
}

}  // namespace

void UISinglePlayQuestAchievementPopup::OnCreated() {
    // The callbacks capture this, so the popup must outlive their use by the lists. Both lists
    // share ProvideData, which tells them apart by popupState and not by the list that asks.
    if (questScroll)
        questScroll->Setup([this](platform::Transform& content) { return GetObject(content, kQuestSlot); },
                           [this](platform::GameObject& slot, int idx) { ProvideData(slot, idx); }, rowHeight,
                           visibleRows);
    if (achievementScroll)
        achievementScroll->Setup(
            [this](platform::Transform& content) { return GetObject(content, kAchievementSlot); },
            [this](platform::GameObject& slot, int idx) { ProvideData(slot, idx); }, rowHeight, visibleRows);
}

void UISinglePlayQuestAchievementPopup::Open() {
    UIBase::Open();
    // Set directly because SelectTab returns early when the state is already Daily, and a reopened
    // popup would then skip its Refresh.
    popupState = PopupState::Daily;
    Refresh();
    RefreshRedDot();
}

platform::GameObject* UISinglePlayQuestAchievementPopup::GetObject(platform::Transform& content,
                                                                   const char* slotName) {
    platform::GameObject* slot = ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, slotName, &content);
    // A pooled object can carry a scale from earlier use, so it is reset for this list. A null
    // from the pool is passed on to the caller.
    if (slot)
        slot->transform().SetLocalScale(platform::Vector3::One());
    return slot;
}

void UISinglePlayQuestAchievementPopup::ProvideData(platform::GameObject& slot, int idx) {
    if (popupState == PopupState::Achievement) {
        // Names the object after the row it now shows, for example "SinglePlayAchievementSlot_3"
        // for index 3, since a reused object would otherwise keep its former row's name.
        slot.SetName(std::string(kAchievementSlot) + "_" + std::to_string(idx));
        if (auto* row = slot.GetComponent<SinglePlayAchievementSlot>())
            row->Build(idx, tooltipContainer);
        return;
    }
    slot.SetName(std::string(kQuestSlot) + "_" + std::to_string(idx));
    auto* row = slot.GetComponent<SinglePlayQuestSlot>();
    if (!row)
        return;
    if (popupState == PopupState::Daily)
        row->BuildDaily(idx);
    else
        row->BuildWeekly(idx);
}

void UISinglePlayQuestAchievementPopup::Refresh() {
    questrows::SetText(textTitle, StateName(popupState));
    // The enum values serve as indices into activeTabs, so the template must list the tabs as
    // daily, weekly, achievement. For Weekly the index is 1 and just the second entry is shown.
    const auto index = static_cast<std::size_t>(popupState);
    for (std::size_t i = 0; i < activeTabs.size(); ++i)
        questrows::Show(activeTabs[i], i == index);
    const bool quests = popupState != PopupState::Achievement;
    questrows::Show(questView, quests);
    questrows::Show(achievementView, !quests);
    if (quests) {
        RefreshQuests();
        return;
    }
    if (achievementScroll) {
        achievementScroll->SetCount(static_cast<int>(SinglePlayAchievementSlot::Rows().size()));
        achievementScroll->ScrollTo(0);
    }
}

void UISinglePlayQuestAchievementPopup::RefreshQuests() {
    const MyPlayer& player = MyPlayer::Instance();
    const DataManager* tables = DataManager::Instance();
    const bool daily = popupState == PopupState::Daily;
    const int point =
        daily ? player.DailyQuest()->TotalQuestPoint() : player.WeeklyQuest()->TotalQuestPoint();
    questrows::SetText(textPoint, std::to_string(point));
    for (std::size_t i = 0; i < questPointRewardSlots.size(); ++i) {
        QuestPointRewardSlot* slot = questPointRewardSlots[i];
        if (!slot)
            continue;
        // Chests are numbered from 1, so the slot at position 0 builds number 1. A null slot is
        // skipped without shifting the numbers of those after it.
        if (daily)
            slot->BuildDaily(static_cast<int>(i) + 1);
        else
            slot->BuildWeekly(static_cast<int>(i) + 1);
        slot->SetTooltipParent(&transform());
    }
    int largest = 0;
    // The gauge is measured against the highest point in the reward table: with rows up to 100, a
    // total of 60 is passed to Ratio as 60 against 100. Without tables the largest stays 0.
    if (tables)
        largest = daily ? LargestPoint(tables->DailyQuestReward().All(),
                                       [](const DailyQuestRewardData& row) { return row.DailyQuestPoint; })
                        : LargestPoint(tables->WeeklyQuestReward().All(),
                                       [](const WeeklyQuestRewardData& row) { return row.WeeklyQuestPoint; });
    questrows::SetGauge(questPointRewardGauge, questrows::Ratio(point, largest));
    if (!questScroll)
        return;
    const std::size_t count =
        daily ? player.DailyQuest()->Values().size() : player.WeeklyQuest()->Values().size();
    questScroll->SetCount(static_cast<int>(count));
    questScroll->ScrollTo(0);
}

void UISinglePlayQuestAchievementPopup::RefreshRedDot() {
    const MyPlayer& player = MyPlayer::Instance();
    // All three lists are checked whatever tab is open, so a hidden tab can still announce a
    // reward.
    questrows::Show(goRedDotDaily, AnyClaimable(player.DailyQuest()->Values()));
    questrows::Show(goRedDotWeekly, AnyClaimable(player.WeeklyQuest()->Values()));
    questrows::Show(goRedDotAchievement, AnyClaimable(player.Achievement()->Values()));
}

void UISinglePlayQuestAchievementPopup::SelectTab(PopupState state) {
    // Tapping the current tab keeps the list where the player scrolled it, since Refresh would
    // jump back to the top.
    if (popupState == state)
        return;
    popupState = state;
    Refresh();
}

void UISinglePlayQuestAchievementPopup::OnClickDailyTab() {
    SelectTab(PopupState::Daily);
}

void UISinglePlayQuestAchievementPopup::OnClickWeeklyTab() {
    SelectTab(PopupState::Weekly);
}

void UISinglePlayQuestAchievementPopup::OnClickAchievementTab() {
    SelectTab(PopupState::Achievement);
}

void UISinglePlayQuestAchievementPopup::OnClickClose() {
    Close();
}

}  // namespace tqv
