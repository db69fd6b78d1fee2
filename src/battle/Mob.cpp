#include "battle/Mob.h"

namespace tqv {

void Mob::AttackBy(SinglePlayer*, float, int, const platform::Vector3&, float, float, int) {}
void Mob::AttackBy(float, bool, float, const platform::Vector3&, int) {}
void Mob::Init(const MobData&, const std::string&, float, float, SinglePlayer*, PlayManager*) {}
void Mob::Suicide() {}
void Mob::Stun(float) {}
void Mob::KnockBack(const platform::Vector3&, float) {}
void Mob::Die() {}
void Mob::Clear() {}
float Mob::GetDamage() const {
    return 0;
}
void Mob::SetMoveDestination(const platform::Vector3&, std::function<void()>) {}
void Mob::StopMoving(float, std::function<void()>) {}
void Mob::SetMoveSpeed(float) {}
float Mob::GetMoveSpeed() const {
    return 0;
}

}  // namespace tqv
