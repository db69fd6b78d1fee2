#include "framework/UIAccountConnectPopup.h"

#include "platform/Text.h"

namespace tqv {
namespace {

void SetLabel(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

}  // namespace

void UIAccountConnectPopup::Build(const std::string& desc, const std::string& cancelDesc,
                                  const std::string& okDesc, std::function<void()> cancelCallback,
                                  std::function<void()> okCallback) {
    SetLabel(textDesc, desc);
    SetLabel(cancelButtonDesc, cancelDesc);
    SetLabel(okButtonDesc, okDesc);
    cancelCallback_ = std::move(cancelCallback);
    okCallback_ = std::move(okCallback);
}

void UIAccountConnectPopup::OnClickOk() {
    RunAndClose(okCallback_);
}

void UIAccountConnectPopup::OnClieckCancel() {
    RunAndClose(cancelCallback_);
}

// A copy runs, so that an action which builds the popup again cannot pull the running one away.
void UIAccountConnectPopup::RunAndClose(const std::function<void()>& action) {
    if (auto run = action)
        run();
    Close();
}

}  // namespace tqv
