#pragma once
// A one-field input that hands the typed text to an action, once: the action is forgotten after
// it runs. The popup does not judge the text itself.
#include <functional>
#include <string>

#include "framework/UIBase.h"

namespace platform {
class InputField;
}  // namespace platform

namespace tqv {

class UIPasswordInput : public UIBase {
public:
    using OnClickCallBack = std::function<void(const std::string& text)>;

    // Set in the template.
    platform::InputField* textPassword = nullptr;

    void SetOnClick(OnClickCallBack callback);
    // Text composition is off while the field is being edited, automatic otherwise.
    void Update() override;
    // The action with the field's text (when set), forgotten; then Close.
    void OnClick();
    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    OnClickCallBack onClickCallBack_;
};

}  // namespace tqv
