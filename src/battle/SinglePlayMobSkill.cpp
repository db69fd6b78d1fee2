#include "battle/SinglePlayMobSkill.h"

#include "battle/Mob.h"

namespace tqv {

void SinglePlayMobSkill::Init(Mob* o) {
    Unsubscribe();
    owner = o;
    if (!owner)
        return;
    // The listener holds a handle, not the skill: a skill destroyed before its mob dies is skipped.
    platform::Handle<SinglePlayMobSkill> self(this);
    subscribedOwner_ = platform::Handle<Mob>(owner);
    dieListenerId_ = owner->dieCallback.AddListener([self](Mob* mob) {
        if (SinglePlayMobSkill* skill = self.Get()) {
            skill->Unsubscribe();
            skill->Cancle(mob);
        }
    });
}

void SinglePlayMobSkill::Cancle(Mob*) {}

void SinglePlayMobSkill::OnDestroy() {
    Unsubscribe();
}

void SinglePlayMobSkill::Unsubscribe() {
    if (Mob* subscribed = subscribedOwner_.Get())
        subscribed->dieCallback.RemoveListener(dieListenerId_);
    subscribedOwner_.Reset();
    dieListenerId_ = 0;
}

}  // namespace tqv
