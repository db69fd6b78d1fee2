#include "framework/UIPasswordInput.h"

#include <utility>

#include "platform/InputField.h"
#include "platform/InputMethod.h"

namespace tqv {

void UIPasswordInput::SetOnClick(OnClickCallBack callback) {
    onClickCallBack_ = std::move(callback);
}

void UIPasswordInput::Update() {
    const bool editing = textPassword && platform::InputMethod::EditedField() == textPassword;
    platform::InputMethod::SetCompositionMode(editing ? platform::ImeCompositionMode::Off
                                                      : platform::ImeCompositionMode::Auto);
}

void UIPasswordInput::OnClick() {
    OnClickCallBack callback = std::exchange(onClickCallBack_, nullptr);
    if (callback)
        callback(textPassword ? textPassword->GetText() : std::string());
    Close();
}

}  // namespace tqv
