#pragma once
// The messages of the shop screens: a toast with a localised text, and the shortfall alert that
// shakes a cost label before its toast.
#include <string>

namespace platform {
class Animator;
}  // namespace platform

namespace tqv::shop {

// The toast with the text of the key; nothing (logged) when the toast cannot be had.
void ShowToast(const std::string& key);
// The trigger on the cost label's controller when it has one, then the toast of the key.
void AlertShortfall(platform::Animator* costLabel, const std::string& trigger, const std::string& toastKey);

}  // namespace tqv::shop
