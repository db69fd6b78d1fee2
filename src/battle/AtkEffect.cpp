/*
 * Plays a pooled particle effect and counts its time until it goes back to the pool. Init comes
 * before Play, as it supplies the pool name and the duration.
 */
#include "battle/AtkEffect.h"

#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"

namespace tqv {

void AtkEffect::BuildTemplate(platform::GameObject& root) {
    root.AddComponent<platform::ParticleSystem>();
    root.AddComponent<AtkEffect>();
}

void AtkEffect::Init(const std::string& name, float seconds) {
    // A reused object keeps the particle system it found earlier.
    if (!particleSystem_)
        particleSystem_ = platform::Handle<platform::ParticleSystem>(
            gameObject().GetComponentInChildren<platform::ParticleSystem>(true));
    objName = name;
    duration = seconds;
    state = State::Init;
}

void AtkEffect::Play() {
    state = State::Play;
    curDuration = 0;
    if (platform::ParticleSystem* particles = particleSystem_.Get())
        particles->Play();
}

void AtkEffect::Update() {
    if (state != State::Play)
        return;
    // Tested before the frame time is added, so the effect lasts at least until the first Update,
    // even with duration 0.
    if (duration <= curDuration) {
        state = State::end;
        if (platform::ParticleSystem* particles = particleSystem_.Get())
            particles->Stop();
        ObjectPoolManager::Instance().Return(objName, &gameObject());
        return;
    }
    curDuration += platform::Time::DeltaTime();
}

}  // namespace tqv
