#pragma once
// Templates, links and autoplay chores of the merge screen, its result and the level-down and grade-down
// popups.
namespace tqv {

void RegisterMergeScreens();

}  // namespace tqv
