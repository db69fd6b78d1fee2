#pragma once
// A timed banner without text that closes itself after its duration (game time).
#include "framework/UIBase.h"

namespace tqv {

class UISingleStageClearToast : public UIBase {
public:
    // Set in the template.
    float duration = 1.0f;

    void OnOpen() override;
    void Update() override;
    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    float curDuration_ = 0;
    bool endToast_ = false;
};

}  // namespace tqv
