#pragma once
// An id and password form. Nothing opens it yet; its button only closes it, since no login by id
// and password is offered.
#include "framework/UIBase.h"

namespace platform {
class InputField;
}  // namespace platform

namespace tqv {

class UILoginPopup : public UIBase {
public:
    // Set in the template.
    platform::InputField* textId = nullptr;
    platform::InputField* textPassword = nullptr;

    // Text composition is off while either field is being edited, automatic otherwise.
    void Update() override;
    void OnClick();
    void OnCreated() override {}
    void OnDestroyed() override {}
};

}  // namespace tqv
