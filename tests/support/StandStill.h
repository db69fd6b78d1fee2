#pragma once
// A controller that keeps the character where it stands.
#include "battle/IPlayerController.h"
#include "battle/SinglePlayer.h"

namespace tqv::test {

class StandStill : public IPlayerController {
public:
    void Init(SinglePlayer&) override {}
    void Update(SinglePlayer& player) override { player.moveDir = {}; }
    void OnLevelUp(SinglePlayer&) override {}
};

}  // namespace tqv::test
