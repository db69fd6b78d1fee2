#pragma once
// The player's own unit: moves by the run's joystick at full speed, level-ups go to the manual choice.
#include "battle/IPlayerController.h"

namespace tqv {

class My : public IPlayerController {
public:
    void Init(SinglePlayer&) override {}
    void Update(SinglePlayer& player) override;
    void OnLevelUp(SinglePlayer& player) override;
};

}  // namespace tqv
