#pragma once
// Base of the hazards that mob skills put on the field. Contacts reach OnCollideBegin /
// OnCollideEnd; the helpers recognise the character, show hit effects and grow warning marks.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace platform {
class GameObject;
}

namespace tqv {

class Mob;
class SinglePlayer;

class SinglePlayMobHazard : public platform::Component, public platform::TriggerListener {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr float kHitEffectSeconds = 0.5f;

    virtual void OnCollideBegin(platform::Collider&) {}
    virtual void OnCollideEnd(platform::Collider&) {}

    void OnTriggerEnter(platform::Collider& other) override { OnCollideBegin(other); }
    void OnTriggerExit(platform::Collider& other) override { OnCollideEnd(other); }

    bool IsDestroyed() const { return isDestroy; }

    std::string hitEffectKey;
    bool isDestroy = false;

protected:
    // The living character behind a collider tagged "Player", or none.
    static SinglePlayer* TaggedLivingPlayer(platform::Collider& other);
    // The character behind a collider whatever its tag, dead or alive, or none.
    static SinglePlayer* CarriedPlayer(platform::Collider& other);
    // The hit effect of hitEffectKey at the hazard, on the owner's effect canvas.
    void ShowHitEffect(const Mob* owner) const;
    // Disc growth: the mark's x and y follow the range's, scaled by fraction.
    static void GrowDisc(platform::GameObject* mark, const platform::GameObject* range, float fraction);
    // Bar growth: the fill's z follows the range's, scaled by fraction.
    static void GrowBar(platform::GameObject* fill, const platform::GameObject* range, float fraction);
    static void Show(platform::GameObject* object, bool shown);
};

}  // namespace tqv
