#pragma once
// A two-choice prompt: the login reply handler opens it when the server finds two accounts for
// this device; each button goes on with the login in its own way. The back key closes it without
// running either action.
#include <functional>
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UIAccountConnectPopup : public UIBase {
public:
    // Set in the template.
    platform::Text* textDesc = nullptr;
    platform::Text* cancelButtonDesc = nullptr;
    platform::Text* okButtonDesc = nullptr;

    // Sets the prompt and the two captions and keeps both actions, replacing earlier ones.
    void Build(const std::string& desc, const std::string& cancelDesc, const std::string& okDesc,
               std::function<void()> cancelCallback, std::function<void()> okCallback);
    // The matching action when set, then Close.
    void OnClickOk();
    void OnClieckCancel();
    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    void RunAndClose(const std::function<void()>& action);

    std::function<void()> cancelCallback_;
    std::function<void()> okCallback_;
};

}  // namespace tqv
