#pragma once
// Templates, links and autoplay chores of the gear page and the gear popups.
namespace tqv {

void RegisterGearScreens();

}  // namespace tqv
