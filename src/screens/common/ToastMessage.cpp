/*
 * Sets the toast's localised text before opening it, so it never opens with the previous message.
 */
#include "screens/common/ToastMessage.h"

#include "framework/LocalizeManager.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"

namespace tqv {

void ToastMessage::Show(const std::string& key) {
    UIToast* toast = UIManager::Instance().GetUI<UIToast>();
    if (!toast)
        return;
    toast->SetText(LocalizeManager::Instance().GetText(key));
    toast->Open();
}

}  // namespace tqv
