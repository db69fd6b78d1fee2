/*
 * Registers the quest and attendance popups with the game: first the templates they are built
 * from, then the links from the account side's interfaces to the screen classes, and last the
 * autoplay chores that click through them.
 */
#include "screens/quest/QuestScreens.h"

#include "account/ScreenLinks.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "screens/quest/AttendancePopup.h"
#include "screens/quest/QuestChores.h"
#include "screens/quest/QuestTemplates.h"
#include "screens/quest/UINewbieWeeklyQuestPopup.h"
#include "screens/quest/UISinglePlayQuestAchievementPopup.h"

namespace tqv {

void RegisterQuestScreens() {
    RegisterQuestTemplates();
    ScreenLinks::BindScreen<ISinglePlayQuestAchievementPopup, UISinglePlayQuestAchievementPopup>();
    ScreenLinks::BindScreen<INewbieWeeklyQuestPopup, UINewbieWeeklyQuestPopup>();
    ScreenLinks::BindScreen<IAttendancePopup, AttendancePopup>();
    RegisterQuestChores();
}

}  // namespace tqv
