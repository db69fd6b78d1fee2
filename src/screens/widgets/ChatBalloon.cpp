/*
 * Each enable starts one routine that times the scale-in, the stay and the reverse tween in turn,
 * then switches the object off.
 */
#include "screens/widgets/ChatBalloon.h"

#include "framework/UITweenScale.h"
#include "platform/GameObject.h"

namespace tqv {

void ChatBalloon::Start() {
    gameObject().SetActive(false);
}

void ChatBalloon::OnEnable() {
    StartRoutine(BallonRoutine());
}

platform::Routine ChatBalloon::BallonRoutine() {
    const float duration = Tween ? Tween->duration : 0.0f;
    co_await platform::WaitForSeconds{duration};
    co_await platform::WaitForSeconds{EnableTime};
    if (Tween)
        Tween->PlayReverse();
    // Lets the reverse tween finish first; hiding at once would cut the shrinking short.
    co_await platform::WaitForSeconds{duration};
    gameObject().SetActive(false);
}

}  // namespace tqv
