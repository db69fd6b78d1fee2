#pragma once
// Templates, links and autoplay chores of the patrol popups.
namespace tqv {

void RegisterPatrolScreens();

}  // namespace tqv
