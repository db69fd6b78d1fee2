#pragma once
// A speech balloon: each time it is enabled it scales in, stays, shrinks away and hides itself.
// It starts hidden.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace tqv {

class UITweenScale;

class ChatBalloon : public platform::Component {
public:
    // Set in the template.
    float EnableTime = 2.0f;
    UITweenScale* Tween = nullptr;

    void Start() override;
    void OnEnable() override;

    platform::Routine BallonRoutine();
};

}  // namespace tqv
