/*
 * Looks up the shared toast screen, fills in the localised text and only then opens it; a
 * shortfall alert ends in the same toast, whether or not there is a cost label to animate.
 */
#include "screens/shop/ShopNotices.h"

#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "platform/Animator.h"

namespace tqv::shop {

void ShowToast(const std::string& key) {
    auto* toast = UIManager::Instance().GetUI<UIToast>();
    if (!toast) {
        Log::Error("shop: no toast for", key);
        return;
    }
    toast->SetText(LocalizeManager::Instance().GetText(key));
    toast->Open();
}

void AlertShortfall(platform::Animator* costLabel, const std::string& trigger, const std::string& toastKey) {
    if (costLabel)
        costLabel->SetTrigger(trigger);
    ShowToast(toastKey);
}

}  // namespace tqv::shop
