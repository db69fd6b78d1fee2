/*
 * Keeps a pooled effect over a world point by projecting that point again each frame until its
 * time is up, then hands the object back.
 */
#include "battle/AtkEffectUI.h"

#include "framework/ObjectPoolManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tqv {

void AtkEffectUI::Init(const std::string& key, const platform::Vector3& pos, float seconds) {
    templateKey = key;
    initPos = pos;
    duration = seconds;
    curDestroyTime = 0;
    isDestroy = false;
    // The main camera is looked up again only when the handle is empty.
    if (!camera_)
        camera_ = platform::Handle<platform::Camera>(platform::Camera::main());
    SetPos();
}

void AtkEffectUI::SetPos() {
    const platform::Camera* camera = camera_.Get();
    if (!camera)
        return;
    platform::Vector3 screen = camera->WorldToScreenPoint(initPos);
    screen.z = 0;
    transform().SetPosition(screen);
}

void AtkEffectUI::Update() {
    if (isDestroy)
        return;
    SetPos();
    if (curDestroyTime >= duration) {
        // Set before the return, so a further Update cannot return the same object twice.
        isDestroy = true;
        ObjectPoolManager::Instance().Return(templateKey, &gameObject());
        return;
    }
    curDestroyTime += platform::Time::DeltaTime();
}

}  // namespace tqv
