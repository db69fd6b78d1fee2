#include "battle/AtkEffect.h"
#include "battle/AtkEffectUI.h"

namespace tqv {

void AtkEffect::Init(const std::string&, float) {}
void AtkEffect::Play() {}
void AtkEffectUI::Init(const std::string&, const platform::Vector3&, float) {}

}  // namespace tqv
