/*
 * Runs the newbie weekly quest popup: a day's modules in a pooled scroll list, the chests with
 * their gauge, the day tabs with red dots, and the remaining time. Refresh() rebuilds curModules
 * for the selected tab and sets the list's count, and the list asks ProvideData() to fill its rows
 * from that vector. Red dots are refreshed separately, since they cover all open days and don't
 * depend on the tab. The time text is renewed on every Update().
 */
#include "screens/quest/UINewbieWeeklyQuestPopup.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/LocalizeManager.h"
#include "framework/ObjectPoolManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Transform.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIRewardSlot.h"
#include "screens/quest/QuestRows.h"
#include "screens/quest/UINewbieWeeklyQuestPointSlot.h"
#include "screens/quest/UINewbieWeeklyQuestSlot.h"

namespace tqv {
namespace {

// "2024-05-01 13:05:09" (UTC).
std::string DateTimeText(DateTime time) {
    using namespace std::chrono;
    const auto point = time.ToSystemTime();
    // Flooring to days gives midnight of that date, so the difference to the full time is the time
    // of day: 13:05:09 in the example above.
    const auto day = floor<days>(point);
    return base::FormatDate(year_month_day{day}) + " " +
           base::FormatTimeOfDay(floor<seconds>(point - day), true);
}

// An index past the end is ignored, which lets callers use one day index for tab arrays of
// different lengths.
void ShowAt(const std::vector<platform::GameObject*>& objects, std::size_t index, bool on) {
    if (index < objects.size())
        questrows::Show(objects[index], on);
}

}  // namespace

// Returns null until the account is ready, so Update() and the refresh methods can run before
// then; callers must check the result.
const PlayerPeriodPointQuest* UINewbieWeeklyQuestPopup::Quest() {
    if (!MyPlayer::IsReady())
        return nullptr;
    return MyPlayer::Instance().PeriodPointQuest()->GetByContentType(ContentType::NewbieWeeklyQuest);
}

// Each chest shows its reward in a reward slot of its own.
void UINewbieWeeklyQuestPopup::OnCreated() {
    // Fills in only the missing reward slots. This has to precede the first chest Build(), which
    // shows no reward without one.
    for (UINewbieWeeklyQuestPointSlot* slot : questPointSlots)
        if (slot && !slot->uiRewardSlot)
            slot->uiRewardSlot = InstantiateTemplate<UIRewardSlot>("UIRewardSlot", &slot->transform());
    // Both callbacks hold a bare this, so they may run only while the popup exists.
    if (questScroll)
        questScroll->Setup([this](platform::Transform& content) { return GetObject(content); },
                           [this](platform::GameObject& slot, int idx) { ProvideData(slot, idx); }, rowHeight,
                           visibleRows);
}

void UINewbieWeeklyQuestPopup::Open() {
    UIBase::Open();
    // Refresh() reads the selected tab, so the reset to the first day comes before it.
    curSelectTab = 0;
    Refresh();
    RefreshRedDot();
}

void UINewbieWeeklyQuestPopup::Update() {
    SetTextTime();
}

platform::GameObject* UINewbieWeeklyQuestPopup::GetObject(platform::Transform& content) {
    platform::GameObject* slot =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kModuleSlot, &content);
    // Resets the scale, so a slot taken from the pool doesn't keep one from earlier use or from
    // its new parent.
    if (slot)
        slot->transform().SetLocalScale(platform::Vector3::One());
    return slot;
}

void UINewbieWeeklyQuestPopup::ProvideData(platform::GameObject& slot, int idx) {
    slot.SetName(std::string(kModuleSlot) + "_" + std::to_string(idx));
    auto* row = slot.GetComponent<UINewbieWeeklyQuestSlot>();
    // The bounds check covers a row requested for an index that curModules no longer holds.
    if (row && idx >= 0 && idx < static_cast<int>(curModules.size()))
        row->Build(*curModules[idx], tooltipContainer);
}

void UINewbieWeeklyQuestPopup::Refresh() {
    const PlayerPeriodPointQuest* quest = Quest();
    // Emptied before the quest check, so no module pointers from an earlier refresh remain when
    // there is no quest.
    curModules.clear();
    if (!quest) {
        if (questScroll)
            questScroll->SetCount(0);
        return;
    }
    questrows::SetText(textPoint, std::to_string(quest->Point()));
    RefreshPointSlots(*quest);
    const int day = curSelectTab + 1;
    for (const PlayerPeriodPointQuestModule* module : quest->GetByDay(day))
        curModules.push_back(module);
    // Orders the modules by claim class, with the data id as the second key.
    questrows::SortByClaim(
        curModules,
        [](const PlayerPeriodPointQuestModule* module) {
            return questrows::ClassOf(module->Rewardable(), module->IsReward());
        },
        [](const PlayerPeriodPointQuestModule* module) { return module->DataId(); });
    // The count is set only after curModules is filled and sorted, because rows are built from it
    // by index. The list then returns to the top, also after a tab change.
    if (questScroll) {
        questScroll->SetCount(static_cast<int>(curModules.size()));
        questScroll->ScrollTo(0);
    }
    RefreshTabs(*quest);
}

// Pairs the reward rows, sorted by points, with the chests from left to right in array order.
// Chests without a row are hidden, and without quest data that means all of them.
void UINewbieWeeklyQuestPopup::RefreshPointSlots(const PlayerPeriodPointQuest& quest) {
    std::vector<const PeriodPointQuestPointRewardData*> rows;
    if (const PeriodPointQuestData* data = quest.Data())
        rows = DataManager::Instance()->PeriodPointQuestPointReward().GetAllByGroupId(data->GroupId);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->RewardPoint < b->RewardPoint; });
    for (std::size_t i = 0; i < questPointSlots.size(); ++i) {
        UINewbieWeeklyQuestPointSlot* slot = questPointSlots[i];
        if (!slot)
            continue;
        slot->gameObject().SetActive(i < rows.size());
        if (i < rows.size())
            slot->Build(*rows[i]);
    }
    // The last row after sorting holds the highest threshold and sets the full length of the
    // gauge: with chests at 20, 50 and 100, a quest at 50 points is measured against 100.
    const int largest = rows.empty() ? 0 : rows.back()->RewardPoint;
    questrows::SetGauge(questPointRewardGauge, questrows::Ratio(quest.Point(), largest));
}

void UINewbieWeeklyQuestPopup::RefreshTabs(const PlayerPeriodPointQuest& quest) {
    const int openDay = quest.GetOpenDay();
    // Runs over the longest of the three arrays so that no tab object is missed; ShowAt() skips
    // the shorter ones.
    const std::size_t days = std::max({selectedTabs.size(), deselectedTabs.size(), lockedTabs.size()});
    for (std::size_t i = 0; i < days; ++i) {
        const bool selected = static_cast<int>(i) == curSelectTab;
        // Index i stands for day i + 1, so i < openDay means the day has opened. With openDay 3
        // and the first tab selected, indexes 1 and 2 show as deselected and 3 onward as locked. A
        // selected tab shows as selected even if its day is locked.
        const bool open = static_cast<int>(i) < openDay;
        ShowAt(selectedTabs, i, selected);
        ShowAt(deselectedTabs, i, !selected && open);
        ShowAt(lockedTabs, i, !selected && !open);
    }
}

void UINewbieWeeklyQuestPopup::RefreshRedDot() {
    // All dots go off first; the loop below only switches them on, and one claimable module is
    // enough for its day.
    for (platform::GameObject* dot : tabReddots)
        questrows::Show(dot, false);
    const PlayerPeriodPointQuest* quest = Quest();
    if (!quest)
        return;
    const int openDay = quest->GetOpenDay();
    for (const PlayerPeriodPointQuestModule* module : quest->Modules()) {
        const PeriodPointQuestModuleData* data = module->Data();
        // A claimable module on a day that hasn't opened lights no dot. Day 1 maps to index 0, so
        // days below 1 have no dot either.
        if (!data || !module->Rewardable() || data->Day > openDay || data->Day < 1)
            continue;
        ShowAt(tabReddots, static_cast<std::size_t>(data->Day - 1), true);
    }
}

// More than one whole day left shows the end time, else the time left within the day.
void UINewbieWeeklyQuestPopup::SetTextTime() {
    const PlayerPeriodPointQuest* quest = Quest();
    if (!quest || !textRefreshInfo)
        return;
    using namespace std::chrono;
    // Measured against the server's time, and held at zero once the end has passed so the text
    // never gets a negative duration.
    const auto remaining =
        std::max(DateTime::Duration::zero(), quest->EndAt() - ApiNetworkManager::Instance().ServerTime());
    const auto wholeDays = floor<days>(remaining);
    LocalizeManager& texts = LocalizeManager::Instance();
    // With 2 days and 3 hours left the count is 2, so the end time is shown instead of a
    // countdown.
    if (wholeDays.count() > 1) {
        textRefreshInfo->text =
            texts.GetText("UINewbieWeeklyQuestPopup_RefreshUntil", DateTimeText(quest->EndAt()));
        return;
    }
    const auto withinDay = floor<seconds>(remaining - wholeDays);
    textRefreshInfo->text =
        texts.GetText("UINewbieWeeklyQuestPopup_RefreshRemain", base::FormatTimeOfDay(withinDay, true));
}

// Accepts locked days too: Refresh() lists day idx + 1 whether or not it has opened.
void UINewbieWeeklyQuestPopup::OnClickTab(int idx) {
    curSelectTab = idx;
    Refresh();
}

void UINewbieWeeklyQuestPopup::OnClickClose() {
    Close();
}

}  // namespace tqv
