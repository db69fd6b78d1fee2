#pragma once
// Base of a mob's skill. A mob with a skill pattern fires its rows in a cycle and steps every
// skill it holds each frame; when it dies its skills pass to the play manager, which steps them
// until they end.
#include "platform/Component.h"

namespace tqv {

class Mob;

class SinglePlayMobSkill : public platform::Component {
public:
    // Stores the owner and subscribes Cancle to its dieCallback.
    virtual void Init(Mob* owner);
    virtual void Active() {}
    virtual void Proc() {}
    virtual void ClearProc() {}
    virtual void Cancle(Mob* mob);
    // True while the skill still has live hazards; a dead mob's skill is dropped once it is not.
    virtual bool IsRunning() const { return false; }

    Mob* owner = nullptr;
};

}  // namespace tqv
