#pragma once
// What drives a player unit: the move direction each frame and how a level-up's skill is chosen.
namespace tqv {

class SinglePlayer;

class IPlayerController {
public:
    virtual ~IPlayerController() = default;
    virtual void Init(SinglePlayer& player) = 0;
    // Sets the unit's moveDir for this frame.
    virtual void Update(SinglePlayer& player) = 0;
    virtual void OnLevelUp(SinglePlayer& player) = 0;
};

}  // namespace tqv
