#include "framework/UIWarning.h"

#include "framework/UIManager.h"
#include "platform/EngineLog.h"
#include "platform/Text.h"

namespace tqv {

void UIWarning::Show(const std::string& text) {
    UIWarning* warning = UIManager::Instance().GetUI<UIWarning>();
    if (!warning) {
        platform::EngineLog::Error("NO WARNING POPUP FOR : " + text);
        return;
    }
    warning->SetText(text);
    warning->Open();
}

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
