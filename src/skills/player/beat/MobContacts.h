#pragma once
// The mobs in contact with a lingering area, each once, in the order they came in. Kept in a
// reused vector so stepping the area does not allocate.
#include <vector>

#include "platform/Object.h"

namespace platform {
class Collider;
}

namespace tqv {

class Mob;

class MobContacts {
public:
    // The mob carried by the collider or one of its parents, whatever its tag; none without one.
    static Mob* CarriedMob(platform::Collider& other);

    void Add(Mob& mob);
    void Remove(const Mob& mob);
    // Drops the dead and the returned mobs.
    void RemoveDead();
    void Clear() { mobs_.clear(); }
    std::size_t Size() const { return mobs_.size(); }
    // The i-th mob; none once it was returned. Walk by index: a hit may change the set.
    Mob* At(std::size_t i) const;

private:
    std::vector<platform::Handle<Mob>> mobs_;
};

}  // namespace tqv
