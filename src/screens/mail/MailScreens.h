#pragma once
// Templates, links and autoplay chores of the mail popups and their slots.
namespace tqv {

void RegisterMailScreens();

}  // namespace tqv
