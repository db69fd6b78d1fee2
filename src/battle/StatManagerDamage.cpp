#include "battle/StatManager.h"
#include "platform/Random.h"

namespace tqv {

// Every tier is rolled and the hits multiply together.
float StatManager::GetFinalDamage(float damage, bool& isCirt) {
    for (const auto& [chance, multiplier] : Ciriticals) {
        if (chance >= platform::Random::Engine().Range(0.0f, 100.0f)) {
            damage *= multiplier;
            isCirt = true;
        }
    }
    return damage;
}

}  // namespace tqv
