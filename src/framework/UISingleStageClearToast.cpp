#include "framework/UISingleStageClearToast.h"

#include "platform/Time.h"

namespace tqv {

void UISingleStageClearToast::OnOpen() {
    UIBase::OnOpen();
    curDuration_ = 0;
    endToast_ = false;
}

void UISingleStageClearToast::Update() {
    if (endToast_)
        return;
    if (curDuration_ >= duration) {
        endToast_ = true;
        Close();
        return;
    }
    curDuration_ += platform::Time::DeltaTime();
}

}  // namespace tqv
