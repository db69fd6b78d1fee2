#include "framework/UIWarning.h"

#include "platform/Text.h"

namespace tqv {

void UIWarning::SetText(const std::string& msg) {
    if (textMsg)
        textMsg->text = msg;
}

void UIWarning::SetCloseCallback(std::function<void()> callback) {
    closeCallback_ = std::move(callback);
}

void UIWarning::OnOpen() {
    UIBase::OnOpen();
    closeCallback_ = nullptr;
}

void UIWarning::Close() {
    UIBase::Close();
    // A copy, so that an action which reopens the warning cannot pull the running one away.
    if (auto callback = closeCallback_)
        callback();
}

}  // namespace tqv
