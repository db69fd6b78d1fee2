#pragma once
// The run manager of the battle scene, as the run replies drive it.
namespace tqv {

class IPlayManager {
public:
    virtual ~IPlayManager() = default;
    // Moves the run to its result state, where the result screen is shown.
    virtual void SetGameReward() = 0;
    // Takes one revival of that kind and revives the character.
    virtual void PlayerRevive(bool isReviveAD) = 0;
};

}  // namespace tqv
