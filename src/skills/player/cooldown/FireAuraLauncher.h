#pragma once
// Base of the fire aura skills: keeps one aura around the character instead of firing on a
// cooldown. Each step makes the aura when there is none, then steps it; there is no cooldown, and
// the aura works on while the stage is cleared. A level-up removes the aura, so the next step makes
// one with the new level's Range and Duration.
#include <string>

#include "battle/PlayerSkill.h"
#include "platform/Object.h"

namespace tqv {

class FireAura;

class FireAuraLauncher : public PlayerSkill {
public:
    void Proc() override;
    void ResetSkill() override { ClearProc(); }
    // Makes the aura when there is none.
    void MakeSkill() override;
    void ClearProc() override;
    // Returns the aura to the pool at once and forgets it.
    void RemoveAura();

    FireAura* Aura() const;

protected:
    FireAuraLauncher(std::string auraKey, std::string sound)
        : auraKey_(std::move(auraKey)), sound_(std::move(sound)) {}
    // Runs just before a new aura is made.
    virtual void OnMakeAura() {}

private:
    std::string auraKey_;
    std::string sound_;
    platform::Handle<FireAura> aura_;
};

}  // namespace tqv
