#pragma once
// The floating level-up text over the character: shown by ShowText, it hides itself once it has
// been up destroyTime seconds of game time.
#include "battle/links/ILevelupText.h"
#include "platform/Component.h"

namespace tqv {

class UILevelupText : public platform::Component, public ILevelupText {
public:
    // Set in the template.
    float destroyTime = 1.0f;

    void ShowText() override;
    void Update() override;

private:
    float curDestroyTime = 0;
};

}  // namespace tqv
