#pragma once
// Templates, links and autoplay chores of the quest, achievement, newbie quest and attendance popups.
namespace tqv {

void RegisterQuestScreens();

}  // namespace tqv
