/*
 * Keeps a duplicate-free list of mob handles that is filled and emptied by contact callbacks and
 * purged of the dead before it is walked.
 */
#include "skills/player/beat/MobContacts.h"

#include <algorithm>

#include "battle/Mob.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace tqv {

Mob* MobContacts::CarriedMob(platform::Collider& other) {
    return other.gameObject().GetComponentInParent<Mob>();
}

Mob* MobContacts::At(std::size_t i) const {
    return mobs_[i].Get();
}

void MobContacts::Add(Mob& mob) {
    const bool listed = std::any_of(mobs_.begin(), mobs_.end(),
                                    [&mob](const auto& listedMob) { return listedMob.Get() == &mob; });
    if (listed)
        return;
    // Reserves once on the first add; Clear leaves the capacity in place, so a reused area does
    // not come back here.
    if (mobs_.capacity() == 0)
        mobs_.reserve(32);
    mobs_.push_back(platform::Handle<Mob>(&mob));
}

void MobContacts::Remove(const Mob& mob) {
    std::erase_if(mobs_, [&mob](const auto& listedMob) { return listedMob.Get() == &mob; });
}

void MobContacts::RemoveDead() {
    // An empty handle counts as dead too, so the flag is read only on a mob that still exists.
    std::erase_if(mobs_, [](const auto& listedMob) {
        const Mob* mob = listedMob.Get();
        return !mob || mob->isDie;
    });
}

}  // namespace tqv
