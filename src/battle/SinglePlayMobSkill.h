#pragma once
// Base of a mob's skill. A mob with a skill pattern fires its rows in a cycle and steps every
// skill it holds each frame; when it dies its skills pass to the play manager, which steps them
// until they end.
//
// The slots, in the order the mob drives them: Init (once per skill object, on the first use of
// its pattern key), Active (each time its row fires), Proc (every frame: by the mob while it lives,
// then by the play manager), ClearProc (a living mob cleared), Cancle (the owner died).
#include "platform/Component.h"
#include "platform/Object.h"

namespace tqv {

class Mob;

class SinglePlayMobSkill : public platform::Component {
public:
    // Stores the owner and subscribes Cancle to its dieCallback. A second Init moves the
    // subscription to the new owner, so one death cancels the skill once. Kinds that override it
    // call this one first.
    virtual void Init(Mob* owner);
    virtual void Active() {}
    virtual void Proc() {}
    virtual void ClearProc() {}
    virtual void Cancle(Mob* mob);
    // False here. A kind answers true while it still has live hazards on the field; the run
    // manager drops a dead mob's skill from its list once it is false.
    virtual bool IsRunning() const { return false; }

    Mob* Owner() const { return owner; }

    Mob* owner = nullptr;
    // Designer setting: the skill's missiles are blocked by the player's blocking projectiles.
    bool isBlockAble = false;

protected:
    // Leaves the owner's dieCallback; kinds that override it call this one.
    void OnDestroy() override;

private:
    void Unsubscribe();

    platform::Handle<Mob> subscribedOwner_;
    int dieListenerId_ = 0;
};

}  // namespace tqv
