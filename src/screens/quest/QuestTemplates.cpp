/*
 * Builds the widget trees of the quest, newbie quest and attendance popups and their rows in code,
 * and registers the builders under template names. A builder adds the objects and stores pointers
 * to them in the fields of the screen or slot, which is how that code later reaches its labels,
 * covers and lists. Object names matter beyond this code, since the autoplay chores address
 * widgets by path.
 */
#include "screens/quest/QuestTemplates.h"

#include <functional>
#include <string>

#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/quest/AttendancePointSlot.h"
#include "screens/quest/AttendancePopup.h"
#include "screens/quest/AttendanceSlot.h"
#include "screens/quest/QuestPointRewardSlot.h"
#include "screens/quest/SinglePlayAchievementSlot.h"
#include "screens/quest/SinglePlayQuestSlot.h"
#include "screens/quest/UINewbieWeeklyQuestPointSlot.h"
#include "screens/quest/UINewbieWeeklyQuestPopup.h"
#include "screens/quest/UINewbieWeeklyQuestSlot.h"
#include "screens/quest/UISinglePlayQuestAchievementPopup.h"

namespace tqv {
namespace {

using platform::GameObject;
using widgets::AddButton;
using widgets::AddChild;
using widgets::AddGauge;
using widgets::AddImage;
using widgets::AddLabel;
using widgets::AddRect;
using widgets::AddScreen;

constexpr int kQuestPointSlots = 5;
constexpr int kNewbieDays = 7;
constexpr int kNewbiePointSlots = 5;
// QuestChores.cpp repeats the two attendance counts, and the 5 of kQuestPointSlots, to build its
// paths; change them together.
constexpr int kAttendanceDays = 28;
constexpr int kAttendanceMilestones = 5;
// Sets the number of both anchors and claimed covers of a day, so a third reward row of a group
// has no place and is not drawn.
constexpr int kAttendanceRewardsPerDay = 2;

// A cover or marker that starts hidden and carries its name as its caption.
GameObject& AddCover(GameObject& parent, const std::string& name, platform::Vector2 size,
                     platform::Vector2 position = {0, 0}) {
    GameObject& cover = AddChild(parent, name, size, position);
    // With raycastTarget off the cover does not catch the tap meant for the button beneath it.
    cover.AddComponent<platform::Image>()->raycastTarget = false;
    AddLabel(cover, "text", size, {0, 0}, name);
    cover.SetActive(false);
    return cover;
}

// A list whose rows are made and rebound by its screen.
platform::ScrollList* AddList(GameObject& parent, const std::string& name, platform::Vector2 size,
                              platform::Vector2 position) {
    GameObject& object = AddChild(parent, name, size, position);
    return object.AddComponent<platform::ScrollList>();
}

// The object itself is the button: a tap calls onClick.
void MakeTappable(GameObject& object, std::function<void()> onClick) {
    object.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    object.AddComponent<platform::Button>()->onClick.AddListener(std::move(onClick));
}

// Wraps a slot method as a tap callback. The callback holds a Handle, not the reference, and
// resolves it on each tap, so a tap that finds the slot gone does nothing.
template <typename Slot>
std::function<void()> CallOnSlot(Slot& slot, void (Slot::*method)()) {
    return [live = platform::Handle<Slot>(&slot), method] {
        if (Slot* target = live.Get())
            (target->*method)();
    };
}

// go / get / done, in one place of a row.
template <typename Slot>
void AddRowButtons(GameObject& root, Slot& slot) {
    // The three share one place at x 380, so they overlap if more than one shows. btnComplete is a
    // plain cover that starts hidden and takes no tap, while the two buttons are not hidden here.
    slot.btnMove = &AddButton(root, "btnMove", slot, &Slot::OnClickMove, "Go", {380, 0})->gameObject();
    slot.btnGet = &AddButton(root, "btnGet", slot, &Slot::OnClickGet, "Get", {380, 0})->gameObject();
    slot.btnComplete = &AddCover(root, "btnComplete", {240, 90}, {380, 0});
}

// Quests and achievements.

QuestPointRewardSlot& AddQuestPointSlot(GameObject& parent, int index) {
    // Spaces the chests 220 apart around the middle: index 0 lies at x -440, index 2 at 0 and
    // index 4 at 440. The autoplay chore looks for this name with its index.
    GameObject& root = AddChild(parent, "QuestPointRewardSlot_" + std::to_string(index), {110, 110},
                                {-440.0f + 220 * index, 0});
    auto* slot = root.AddComponent<QuestPointRewardSlot>();
    MakeTappable(root, CallOnSlot(*slot, &QuestPointRewardSlot::OnClickSlot));
    slot->textPointReward = AddLabel(root, "textPointReward", {110, 30}, {0, -70});
    // The covers are stacked at the same spot and rely on ShowCovers to show a single one. The
    // chore takes a visible enable cover as claimable.
    slot->disable = &AddCover(root, "disable", {110, 110});
    slot->enable = &AddCover(root, "enable", {110, 110});
    slot->received = &AddCover(root, "received", {110, 110});
    return *slot;
}

void BuildQuestPopup(GameObject& root) {
    auto& popup =
        AddScreen<UISinglePlayQuestAchievementPopup>(root, {1100, 1500}, UIhierarchy::Middle, false, true);
    popup.textTitle = AddLabel(root, "textTitle", {600, 60}, {0, 690});
    AddButton(root, "btnClose", popup, &UISinglePlayQuestAchievementPopup::OnClickClose, "X", {480, 690});
    // One entry per tab, with pointers to members for the click handler and the red dot field, so
    // a single loop can wire all three.
    const struct {
        const char* name;
        void (UISinglePlayQuestAchievementPopup::*onClick)();
        const char* caption;
        const char* dotName;
        GameObject* UISinglePlayQuestAchievementPopup::*dot;
    } tabs[] = {
        {"btnDailyTab", &UISinglePlayQuestAchievementPopup::OnClickDailyTab, "Daily", "goRedDotDaily",
         &UISinglePlayQuestAchievementPopup::goRedDotDaily},
        {"btnWeeklyTab", &UISinglePlayQuestAchievementPopup::OnClickWeeklyTab, "Weekly", "goRedDotWeekly",
         &UISinglePlayQuestAchievementPopup::goRedDotWeekly},
        {"btnAchievementTab", &UISinglePlayQuestAchievementPopup::OnClickAchievementTab, "Achievement",
         "goRedDotAchievement", &UISinglePlayQuestAchievementPopup::goRedDotAchievement},
    };
    // The order of the table fixes the indexes of activeTabs: 0 daily, 1 weekly, 2 achievement.
    // The tabs lie at x -300, 0 and 300.
    for (int i = 0; i < 3; ++i) {
        GameObject& tab =
            AddButton(root, tabs[i].name, popup, tabs[i].onClick, tabs[i].caption, {-300.0f + 300 * i, 600})
                ->gameObject();
        popup.activeTabs.push_back(&AddCover(tab, "activeTab", {240, 10}, {0, -50}));
        // Writes the dot into the popup field that the table entry points to, such as
        // goRedDotDaily for the first tab.
        popup.*tabs[i].dot = &AddCover(tab, tabs[i].dotName, {24, 24}, {110, 35});
    }
    GameObject& quests = AddChild(root, "questView", {1100, 1300}, {0, -100});
    popup.questView = &quests;
    popup.textPoint = AddLabel(quests, "textPoint", {160, 50}, {-470, 520});
    popup.questPointRewardGauge = AddGauge(quests, "questPointRewardGauge", {900, 20}, {60, 520});
    GameObject& chests = AddChild(quests, "questPointRewardSlots", {1100, 120}, {0, 420});
    for (int i = 0; i < kQuestPointSlots; ++i)
        popup.questPointRewardSlots.push_back(&AddQuestPointSlot(chests, i));
    popup.textRefreshInfo = AddLabel(quests, "textRefreshInfo", {600, 40}, {0, 330});
    popup.questScroll = AddList(quests, "questScroll", {1060, 1000}, {0, -200});
    GameObject& achievements = AddChild(root, "achievementView", {1100, 1300}, {0, -100});
    popup.achievementView = &achievements;
    popup.achievementScroll = AddList(achievements, "achievementScroll", {1060, 1200}, {0, 0});
    // Both views fill the same area, so the popup starts with the quests showing and the
    // achievements hidden.
    achievements.SetActive(false);
    // Placed under the root rather than in a view, so hiding a view does not hide what is put in
    // it.
    popup.tooltipContainer = &AddChild(root, "tooltipContainer", {1100, 1500}).transform();
}

void BuildQuestSlot(GameObject& root) {
    AddRect(root, {1040, 120});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<SinglePlayQuestSlot>();
    slot->textPoint = AddLabel(root, "textPoint", {100, 40}, {-460, 0});
    slot->textQuestName = AddLabel(root, "textQuestName", {500, 40}, {-80, 25});
    slot->questGauge = AddGauge(root, "questGauge", {500, 20}, {-80, -25});
    // Same position as the gauge, so the numbers lie over the bar.
    slot->textQuestGauge = AddLabel(root, "textQuestGauge", {200, 30}, {-80, -25});
    AddRowButtons(root, *slot);
}

void BuildAchievementSlot(GameObject& root) {
    AddRect(root, {1040, 120});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<SinglePlayAchievementSlot>();
    slot->textAchievementName = AddLabel(root, "textAchievementName", {500, 40}, {-120, 25});
    slot->achievementGauge = AddGauge(root, "achievementGauge", {500, 20}, {-120, -25});
    slot->textAchievementGauge = AddLabel(root, "textAchievementGauge", {200, 30}, {-120, -25});
    // An empty anchor kept as a Transform; no reward widget is made here.
    slot->rewardSlot = &AddChild(root, "rewardSlot", {140, 140}, {-440, 0}).transform();
    AddRowButtons(root, *slot);
}

// The newbie weekly quest.

UINewbieWeeklyQuestPointSlot& AddNewbiePointSlot(GameObject& parent, int index) {
    GameObject& root = AddChild(parent, "UINewbieWeeklyQuestPointSlot_" + std::to_string(index), {110, 110},
                                {-440.0f + 220 * index, 0});
    auto* slot = root.AddComponent<UINewbieWeeklyQuestPointSlot>();
    MakeTappable(root, CallOnSlot(*slot, &UINewbieWeeklyQuestPointSlot::OnClickSlot));
    slot->textPointReward = AddLabel(root, "textPointReward", {110, 30}, {0, -70});
    slot->disable = &AddCover(root, "disable", {110, 110});
    slot->enable = &AddCover(root, "enable", {110, 110});
    slot->received = &AddCover(root, "received", {110, 110});
    return *slot;
}

void BuildNewbiePopup(GameObject& root) {
    auto& popup = AddScreen<UINewbieWeeklyQuestPopup>(root, {1100, 1500}, UIhierarchy::Middle, false, true);
    AddButton(root, "btnClose", popup, &UINewbieWeeklyQuestPopup::OnClickClose, "X", {480, 690});
    GameObject& tabs = AddChild(root, "tabs", {1100, 100}, {0, 600});
    for (int i = 0; i < kNewbieDays; ++i) {
        GameObject& tab = AddChild(tabs, "btnTab_" + std::to_string(i), {140, 90}, {-450.0f + 150 * i, 0});
        // CallOnSlot takes methods without arguments and OnClickTab needs the index, so the
        // callback is written out. Copying i gives each tab its own number; a reference would
        // outlive the loop variable.
        MakeTappable(tab, [live = platform::Handle<UINewbieWeeklyQuestPopup>(&popup), i] {
            if (UINewbieWeeklyQuestPopup* target = live.Get())
                target->OnClickTab(i);
        });
        // The caption counts from 1 and the click index from 0: the tab reading Day 1 calls
        // OnClickTab(0).
        AddLabel(tab, "text", {140, 40}, {0, 0}, "Day " + std::to_string(i + 1));
        // The four lists grow together, so index i means the same day in all of them.
        popup.selectedTabs.push_back(&AddCover(tab, "selectedTab", {140, 10}, {0, -40}));
        popup.deselectedTabs.push_back(&AddCover(tab, "deselectedTab", {140, 10}, {0, -40}));
        popup.lockedTabs.push_back(&AddCover(tab, "lockedTab", {140, 90}));
        popup.tabReddots.push_back(&AddCover(tab, "tabReddot", {24, 24}, {60, 35}));
    }
    popup.textPoint = AddLabel(root, "textPoint", {160, 50}, {-470, 520});
    popup.questPointRewardGauge = AddGauge(root, "questPointRewardGauge", {900, 20}, {60, 520});
    GameObject& chests = AddChild(root, "questPointSlots", {1100, 120}, {0, 420});
    for (int i = 0; i < kNewbiePointSlots; ++i)
        popup.questPointSlots.push_back(&AddNewbiePointSlot(chests, i));
    popup.textRefreshInfo = AddLabel(root, "textRefreshInfo", {700, 40}, {0, 330});
    popup.questScroll = AddList(root, "questScroll", {1060, 900}, {0, -250});
    popup.tooltipContainer = &AddChild(root, "tooltipContainer", {1100, 1500}).transform();
}

void BuildNewbieSlot(GameObject& root) {
    AddRect(root, {1040, 120});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<UINewbieWeeklyQuestSlot>();
    slot->textPoint = AddLabel(root, "textPoint", {100, 40}, {-460, 0});
    slot->textQuestName = AddLabel(root, "textQuestName", {420, 40}, {-60, 25});
    slot->questGauge = AddGauge(root, "questGauge", {420, 20}, {-60, -25});
    slot->textQuestGauge = AddLabel(root, "textQuestGauge", {200, 30}, {-60, -25});
    // The field holds the Transform of an empty anchor, not a finished currency slot.
    slot->singlePlayCurrencySlot =
        &AddChild(root, "singlePlayCurrencySlot", {140, 140}, {-340, 0}).transform();
    AddRowButtons(root, *slot);
}

// Attendance.

AttendancePointSlot& AddAttendancePointSlot(GameObject& parent, int index) {
    GameObject& root = AddChild(parent, "AttendancePointSlot_" + std::to_string(index), {110, 110},
                                {-440.0f + 220 * index, 0});
    auto* slot = root.AddComponent<AttendancePointSlot>();
    MakeTappable(root, CallOnSlot(*slot, &AttendancePointSlot::OnClickSlot));
    slot->textPoint = AddLabel(root, "textPoint", {110, 30}, {0, -70});
    // Here enable means claimable and disable means claimed, unlike the quest chests, where
    // disable marks too few points and received the claimed state.
    slot->enable = &AddCover(root, "enable", {110, 110});
    slot->disable = &AddCover(root, "disable", {110, 110});
    slot->normal = &AddCover(root, "normal", {110, 110});
    return *slot;
}

AttendanceSlot& AddAttendanceSlot(GameObject& parent, int index, platform::Transform& tooltips) {
    // Integer division lays the days out in rows of 7: index 9 is column 2 of row 1, at x -480 +
    // 320 = -160 and y 300 - 220 = 80. The last of 28 days, index 27, lies at 480, -360.
    GameObject& root = AddChild(parent, "AttendanceSlot_" + std::to_string(index), {150, 200},
                                {-480.0f + 160 * (index % 7), 300.0f - 220 * (index / 7)});
    root.AddComponent<platform::Image>()->color = widgets::kFieldColor;
    auto* slot = root.AddComponent<AttendanceSlot>();
    slot->textDay = AddLabel(root, "textDay", {150, 30}, {0, 80});
    for (int i = 0; i < kAttendanceRewardsPerDay; ++i) {
        // Anchor and cover share this position, x -35 for the first and 35 for the second, so
        // disableSlot i lies over the reward at anchor i.
        const platform::Vector2 at{-35.0f + 70 * i, 10};
        slot->singlePlayCurrencySlot.push_back(
            &AddChild(root, "singlePlayCurrencySlot_" + std::to_string(i), {70, 70}, at).transform());
        slot->disableSlot.push_back(&AddCover(root, "disableSlot_" + std::to_string(i), {70, 70}, at));
    }
    slot->enable = &AddCover(root, "enable", {150, 200});
    slot->disable = &AddCover(root, "disable", {150, 200});
    // The root has no button of its own, so a day is claimed through btnGet alone.
    slot->btnGet =
        &AddButton(root, "btnGet", *slot, &AttendanceSlot::OnClickSlot, "Get", {0, -70})->gameObject();
    // Not made by AddCover, so it is hidden by hand until AttendanceSlot::Build finds the day
    // claimable.
    slot->btnGet->SetActive(false);
    slot->tooltipContainer = &tooltips;
    return *slot;
}

void BuildAttendancePopup(GameObject& root) {
    auto& popup = AddScreen<AttendancePopup>(root, {1200, 1500}, UIhierarchy::Middle, false, true);
    AddButton(root, "btnClose", popup, &AttendancePopup::OnClickClose, "X", {530, 690});
    popup.textMyPoint = AddLabel(root, "textMyPoint", {600, 50}, {0, 640});
    popup.textRefreshInfo = AddLabel(root, "textRefreshInfo", {600, 40}, {0, 590});
    GameObject& milestones = AddChild(root, "attendancePointSlots", {1100, 120}, {0, 480});
    for (int i = 0; i < kAttendanceMilestones; ++i)
        popup.attendancePointSlots.push_back(&AddAttendancePointSlot(milestones, i));
    GameObject& days = AddChild(root, "attendanceSlots", {1150, 900}, {0, -100});
    // Made before the day slots because each of them takes a reference to it.
    platform::Transform& tooltips = AddChild(root, "tooltipContainer", {1200, 1500}).transform();
    // The push order matters: AttendancePopup::Refresh treats index i as day i + 1.
    for (int i = 0; i < kAttendanceDays; ++i)
        popup.attendanceSlots.push_back(&AddAttendanceSlot(days, i, tooltips));
}

}  // namespace

// The row templates are registered under constants of their popup classes and the popups under
// literal names, two of which also begin the paths of the autoplay chores.
void RegisterQuestTemplates() {
    platform::Templates::Register("UISinglePlayQuestAchievementPopup", BuildQuestPopup);
    platform::Templates::Register(UISinglePlayQuestAchievementPopup::kQuestSlot, BuildQuestSlot);
    platform::Templates::Register(UISinglePlayQuestAchievementPopup::kAchievementSlot, BuildAchievementSlot);
    platform::Templates::Register("UINewbieWeeklyQuestPopup", BuildNewbiePopup);
    platform::Templates::Register(UINewbieWeeklyQuestPopup::kModuleSlot, BuildNewbieSlot);
    platform::Templates::Register("AttendancePopup", BuildAttendancePopup);
}

}  // namespace tqv
