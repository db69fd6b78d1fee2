/*
 * Keeps the prompt's action until OnClickOk runs a copy of it, so the action may itself call
 * Build.
 */
#include "framework/UIDecisionPopup.h"

#include "platform/Text.h"

namespace tqv {

void UIDecisionPopup::Build(const std::string& desc, std::function<void()> okCallback) {
    if (textDesc)
        textDesc->text = desc;
    okCallback_ = std::move(okCallback);
}

void UIDecisionPopup::OnClickOk() {
    if (auto callback = okCallback_)
        callback();
    Close();
}

}  // namespace tqv
