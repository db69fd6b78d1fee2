/*
 * Describes the quest and attendance popups to the autoplay as UI paths, and registers a
 * ClaimChore for each. The claim functions look at what is visible at that moment and return the
 * path to click next, or an empty string, which makes ClaimChore move on to its next page. They
 * keep no state of their own between calls.
 */
#include "screens/quest/QuestChores.h"

#include <memory>
#include <string>
#include <vector>

#include "screens/autoplay/AutoPlayChores.h"
#include "screens/quest/ClaimChore.h"

namespace tqv {
namespace {

// These counts and the slot names in the paths below match what QuestTemplates.cpp builds; a slot
// past the count would not be looked at.
constexpr int kPointSlots = 5;
constexpr int kAttendanceDays = 28;
constexpr int kMilestones = 5;

// The claimable chest of a point gauge: its slot, when its claimable cover shows.
std::string ClaimableSlot(const std::string& parent, const std::string& slotClass, int slots) {
    std::vector<std::string> covers;
    for (int i = 0; i < slots; ++i)
        covers.push_back(parent + "/" + slotClass + "_" + std::to_string(i) + "/enable");
    const std::string cover = ClaimChore::FirstVisible(covers);
    // Cutting the 7 characters of "/enable" turns AttendancePopup/AttendancePointSlot_2/enable
    // into AttendancePopup/AttendancePointSlot_2, the object that carries the button.
    return cover.empty() ? cover : cover.substr(0, cover.size() - std::string("/enable").size());
}

// Claimable rows come first, so the first row's get button is the next claim of a list.
std::string QuestClaim() {
    const std::string popup = "UISinglePlayQuestAchievementPopup";
    const std::string row = ClaimChore::FirstVisible({popup + "/questScroll/SinglePlayQuestSlot_0/btnGet"});
    return row.empty() ? ClaimableSlot(popup, "QuestPointRewardSlot", kPointSlots) : row;
}

std::string AchievementClaim() {
    return ClaimChore::FirstVisible(
        {"UISinglePlayQuestAchievementPopup/achievementScroll/SinglePlayAchievementSlot_0/btnGet"});
}

std::string AttendanceClaim() {
    std::vector<std::string> days;
    for (int i = 0; i < kAttendanceDays; ++i)
        days.push_back("AttendancePopup/AttendanceSlot_" + std::to_string(i) + "/btnGet");
    const std::string day = ClaimChore::FirstVisible(days);
    return day.empty() ? ClaimableSlot("AttendancePopup", "AttendancePointSlot", kMilestones) : day;
}

}  // namespace

void RegisterQuestChores() {
    const std::string popup = "UISinglePlayQuestAchievementPopup";
    // The daily and weekly pages share QuestClaim, whose paths are the same for both; the tab
    // click decides which quests are on show.
    AutoPlayChores::Add(
        MakeChore(10, "quests",
                  std::make_shared<ClaimChore>(
                      "UISinglePlayLobby/btnQuest", popup,
                      std::vector<ClaimChore::Page>{{popup + "/btnDailyTab", &QuestClaim},
                                                    {popup + "/btnWeeklyTab", &QuestClaim},
                                                    {popup + "/btnAchievementTab", &AchievementClaim}})));
    // The empty tab means that nothing is clicked before the claims.
    AutoPlayChores::Add(
        MakeChore(11, "attendance",
                  std::make_shared<ClaimChore>("UISinglePlayLobby/btnAttendance", "AttendancePopup",
                                               std::vector<ClaimChore::Page>{{"", &AttendanceClaim}})));
}

}  // namespace tqv
