#pragma once
// Base of the launchers of placed strikes: at each attack beat a volley of Count strikes, Delay
// apart, each placed along the character's facing of its own moment with the launcher's level
// duration, with the launcher's spawn sound at the strike.
#include <string>

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

template <typename Strike>
class PlacedStrikeLauncher : public BeatLauncher {
public:
    void Active() override {
        PlayerSkill::Active();
        StartRoutine(MakeStrikes());
    }

    float Delay = 0.1f;

protected:
    explicit PlacedStrikeLauncher(std::string strikeKey) : BeatLauncher(std::move(strikeKey)) {}

    // The sound of the strike-th strike of a volley; none for an empty key.
    virtual const std::string& SpawnSound(int strike) const = 0;

private:
    platform::Routine MakeStrikes() {
        for (int i = 0; static_cast<float>(i) < Count(); ++i) {
            if (!owner)
                co_return;
            Strike* strike = TakeProjectile<Strike>();
            if (!strike)
                co_return;
            strike->Init(this, duration, owner->prevMoveDir);
            if (const std::string& sound = SpawnSound(i); !sound.empty())
                SoundManager::PlayOneShotSFX(sound, strike->transform().Position(), &strike->transform());
            AddLive(strike);
            co_await platform::WaitForSeconds{Delay};
        }
    }
};

}  // namespace tqv
