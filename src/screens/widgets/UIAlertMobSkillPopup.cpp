/*
 * Showing the alert plays the opening state and restarts a timer that Update advances. Once the
 * time is up, Update asks for the closing state, and that clip's event, not Show, deactivates the
 * object.
 */
#include "screens/widgets/UIAlertMobSkillPopup.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace tqv {

void UIAlertMobSkillPopup::OnCreated() {
    curDestroyTime = 0;
    animPopup = gameObject().GetComponent<platform::Animator>();
    // The callback holds a handle instead of a bare pointer, so an event that finds the alert gone
    // does nothing.
    if (animPopup)
        animPopup->onEvent = [live = platform::Handle<UIAlertMobSkillPopup>(this)](const std::string& name) {
            UIAlertMobSkillPopup* alert = live.Get();
            if (alert && name == kHiddenEvent)
                alert->gameObject().SetActive(false);
        };
    gameObject().SetActive(false);
}

void UIAlertMobSkillPopup::SetText(const std::string& msg) {
    if (textMsg)
        textMsg->text = msg;
}

void UIAlertMobSkillPopup::Show(bool isShow) {
    if (isShow) {
        curDestroyTime = 0;
        gameObject().SetActive(true);
        if (animPopup)
            animPopup->Play(kOnState);
        return;
    }
    if (!gameObject().ActiveSelf() || !animPopup)
        return;
    // Update calls this every frame once the time is up; replaying the closing state each time
    // would restart it and keep its hiding event from being reached.
    if (animPopup->CurrentState() != kOffState)
        animPopup->Play(kOffState);
}

void UIAlertMobSkillPopup::Update() {
    if (!animPopup)
        return;
    if (curDestroyTime >= destroyTime)
        Show(false);
    else
        curDestroyTime += platform::Time::DeltaTime();
}

}  // namespace tqv
