#include "skills/player/cooldown/CooldownSkillContent.h"

#include "battle/BattleLayers.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Templates.h"
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"
#include "skills/player/cooldown/SinglePlayGiganticMissileExplosion.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"

namespace tqv {
namespace {

template <typename T>
void RegisterSkill(const char* templateKey) {
    platform::Templates::Register(templateKey, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// A player projectile: the component, a kinematic body and a trigger sphere of that radius.
template <typename T>
T* BuildProjectile(platform::GameObject& root, float radius) {
    root.SetLayer(BattleLayer::PlayerProjectile);
    auto* projectile = root.AddComponent<T>();
    auto* body = root.AddComponent<platform::Rigidbody>();
    body->isKinematic = true;
    auto* volume = root.AddComponent<platform::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
    return projectile;
}

void RegisterGiganticMissile() {
    RegisterSkill<SinglePlaySkillGiganticMissile>("SinglePlaySkillGiganticMissile");
    platform::Templates::Register(
        SinglePlaySkillGiganticMissile::kMissileKey,
        [](platform::GameObject& root) { BuildProjectile<SinglePlayGiganticMissile>(root, 0.6f); });
    platform::Templates::Register(SinglePlayGiganticMissileExplosion::kKey, [](platform::GameObject& root) {
        BuildProjectile<SinglePlayGiganticMissileExplosion>(root, 1.2f)->destroyTime = 0.3f;
    });
}

}  // namespace

void RegisterCooldownSkillContent() {
    RegisterGiganticMissile();
}

}  // namespace tqv
