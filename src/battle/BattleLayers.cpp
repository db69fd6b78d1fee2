/*
 * Turns a short list of wanted contacts into settings for every pair of the battle's layers,
 * ignoring each pair that is not listed.
 */
#include "battle/BattleLayers.h"

#include <initializer_list>

#include "platform/Physics.h"

namespace tqv::BattleLayer {
namespace {

struct Touches {
    int layer;
    std::initializer_list<int> others;
};

}  // namespace

void ApplyCollisionMatrix() {
    static constexpr int kLayers[] = {Player,           PlayerPickup, Mob,     MobTrigger,
                                      PlayerProjectile, Pickup,       GoldBox, Ground};
    // Symmetric: a pair is kept when either side lists the other.
    const Touches touches[] = {
        {Player, {MobTrigger, Pickup, GoldBox}},
        {PlayerPickup, {Pickup}},
        {Mob, {PlayerProjectile}},
        {PlayerProjectile, {GoldBox}},
    };
    // Matches in both directions: Mob with PlayerProjectile is kept by the Mob row alone. Ground
    // appears in no row, so it ignores all the layers in kLayers, itself included.
    auto kept = [&](int a, int b) {
        for (const Touches& t : touches)
            for (int other : t.others)
                if ((t.layer == a && other == b) || (t.layer == b && other == a))
                    return true;
        return false;
    };
    for (int a : kLayers)
        for (int b : kLayers)
            platform::Physics::IgnoreLayerCollision(a, b, !kept(a, b));
}

}  // namespace tqv::BattleLayer
