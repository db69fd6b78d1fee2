#include "framework/UIToast.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace tqv {

void UIToast::OnCreated() {
    animPopup_ = GetComponent<platform::Animator>();
}

void UIToast::SetText(const std::string& msg) {
    if (textDesc)
        textDesc->text = msg;
}

void UIToast::OnOpen() {
    UIBase::OnOpen();
    curDuration_ = 0;
    if (animPopup_)
        animPopup_->Play(kShowState, -1, 0);
    endToast_ = false;
    // Drawn above the other screens of its layer.
    transform().SetAsLastSibling();
}

void UIToast::Update() {
    if (endToast_)
        return;
    if (curDuration_ >= duration) {
        endToast_ = true;
        if (animPopup_)
            animPopup_->Play(kHideState, -1, 0);
        return;
    }
    curDuration_ += platform::Time::DeltaTime();
}

}  // namespace tqv
