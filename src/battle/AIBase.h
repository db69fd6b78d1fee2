#pragma once
// Base of the automatic controllers: decides a direction when CheckUpdate says so, holds it in
// between, and picks its skills by itself at each level-up.
#include "battle/IPlayerController.h"
#include "platform/Math.h"

namespace tqv {

class PlayManager;

class AIBase : public IPlayerController {
public:
    void Init(SinglePlayer& player) override;
    void Update(SinglePlayer& player) override;
    void OnLevelUp(SinglePlayer& player) override;

    SinglePlayer* Owner() const { return owner_; }
    PlayManager* Manager() const;
    platform::Vector3 MoveDIr() const { return moveDir_; }
    void SetMoveDir(const platform::Vector3& dir) { moveDir_ = dir; }

protected:
    virtual void OnInit(SinglePlayer& player) = 0;
    virtual void OnUpdate(SinglePlayer& player) = 0;
    virtual bool CheckUpdate(SinglePlayer& player) = 0;

private:
    SinglePlayer* owner_ = nullptr;
    platform::Vector3 moveDir_{};
};

}  // namespace tqv
