#pragma once
// The autoplay chores of the quest popup (order 10, "quests") and the attendance popup (order 11,
// "attendance").
namespace tqv {

void RegisterQuestChores();

}  // namespace tqv
