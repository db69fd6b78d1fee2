#pragma once
// Templates, links and autoplay chores of the buddy, skin, buddy info and buddy-got popups.
namespace tqv {

void RegisterBuddyScreens();

}  // namespace tqv
