#include "battle/AtkEffect.h"
#include "battle/AtkEffectUI.h"
#include "battle/IngameMap.h"

namespace tqv {

platform::Vector3 IngameMap::GetRandomPosInRange() const {
    return {0, 0.5f, 0};
}
void AtkEffect::Init(const std::string&, float) {}
void AtkEffect::Play() {}
void AtkEffectUI::Init(const std::string&, const platform::Vector3&, float) {}

}  // namespace tqv
