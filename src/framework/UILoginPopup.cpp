/*
 * Switches text composition while the form is edited, and closes the form on its button.
 */
#include "framework/UILoginPopup.h"

#include "framework/Log.h"
#include "platform/InputMethod.h"

namespace tqv {

void UILoginPopup::Update() {
    platform::InputField* edited = platform::InputMethod::EditedField();
    // The null test comes first because an unset field is null too and would otherwise count as
    // edited.
    const bool editing = edited && (edited == textId || edited == textPassword);
    platform::InputMethod::SetCompositionMode(editing ? platform::ImeCompositionMode::Off
                                                      : platform::ImeCompositionMode::Auto);
}

void UILoginPopup::OnClick() {
    Log::Print("UILoginPopup: login by id and password is not offered");
    Close();
}

}  // namespace tqv
