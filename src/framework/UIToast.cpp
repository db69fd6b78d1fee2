#include "framework/UIToast.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace tqv {

void UIToast::OnCreated() {
    animPopup_ = GetComponent<platform::Animator>();
    group_ = GetComponent<platform::CanvasGroup>();
    if (!group_)
        group_ = gameObject().AddComponent<platform::CanvasGroup>();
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
    slideOut_ = 0;
    group_->alpha = 1;
    group_->blocksRaycasts = true;
    // Drawn above the other screens of its layer.
    transform().SetAsLastSibling();
}

void UIToast::Update() {
    if (endToast_) {
        SlideOut();
        return;
    }
    if (curDuration_ >= duration) {
        endToast_ = true;
        if (animPopup_)
            animPopup_->Play(kHideState, -1, 0);
        // A leaving toast no longer stands in the way of clicks.
        group_->blocksRaycasts = false;
        return;
    }
    curDuration_ += platform::Time::DeltaTime();
}

void UIToast::SlideOut() {
    if (slideOut_ >= kSlideOutSeconds)
        return;
    slideOut_ += platform::Time::DeltaTime();
    group_->alpha = std::max(0.0f, 1 - slideOut_ / kSlideOutSeconds);
}

}  // namespace tqv
