#pragma once
// The templates of the quest and achievement popup, the newbie weekly quest popup, the attendance
// popup and their list slots.
namespace tqv {

void RegisterQuestTemplates();

}  // namespace tqv
