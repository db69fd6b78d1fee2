#pragma once
// The challenge stages, one slot each in table order; a tap starts the stage.
#include "account/links/IChallengePopup.h"
#include "framework/UIBase.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class UIChallengePopup : public UIBase, public IChallengePopup {
public:
    // Set in the template.
    platform::Transform* chapterRoot = nullptr;

    void OnCreated() override;
    void OnDestroyed() override {}
};

}  // namespace tqv
