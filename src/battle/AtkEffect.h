#pragma once
// A pooled particle effect that returns itself to the pool under its name after its duration.
// An effect that is initialised but never played stays where it is.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace tqv {

class AtkEffect : public platform::Component {
public:
    enum class State { Init = 0, Play, end };

    // Fills a pooled effect template's root: its particles and the effect.
    static void BuildTemplate(platform::GameObject& root);

    void Init(const std::string& objName, float duration);
    void Play();

    State state = State::Init;
    float duration = 0.25f;
    float curDuration = 0;
    std::string objName;

protected:
    void Update() override;

private:
    platform::Handle<platform::ParticleSystem> particleSystem_;
};

}  // namespace tqv
