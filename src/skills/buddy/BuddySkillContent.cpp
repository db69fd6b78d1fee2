/*
 * Builds the object templates from which buddy skills and their projectiles are made. Each skill
 * is registered beside its projectile, and the projectile goes under the same key constant its
 * launcher asks the pool for. The projectiles share one physical setup and differ in component
 * type and radius. Registration has to come before a skill first takes a projectile.
 */
#include "skills/buddy/BuddySkillContent.h"

#include "battle/BattleLayers.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Templates.h"
#include "skills/buddy/BuddyBubbleExplosion.h"
#include "skills/buddy/BuddyChainThrust.h"
#include "skills/buddy/BuddyFireScratch.h"
#include "skills/buddy/BuddyHammerSmash.h"
#include "skills/buddy/BuddySecondFire.h"
#include "skills/buddy/BuddySkillChainThrust.h"
#include "skills/buddy/BuddySkillFireScratch.h"
#include "skills/buddy/BuddySkillHammerSmash.h"
#include "skills/buddy/BuddySkillSecondFire.h"
#include "skills/buddy/BuddySkillWaterBubble.h"
#include "skills/buddy/BuddySkillWindShot.h"
#include "skills/buddy/BuddyWaterBubble.h"
#include "skills/buddy/BuddyWindShot.h"

namespace tqv {
namespace {

// For skills whose component needs no setup beyond its own defaults.
template <typename T>
void RegisterSkill(const char* templateKey) {
    platform::Templates::Register(templateKey, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// A projectile of the buddies: a kinematic trigger sphere of that radius at scale 1 that touches
// mobs and gold boxes.
template <typename T>
void RegisterProjectile(const char* key, float radius) {
    // The radius is captured by value, so the builder does not depend on this call's parameter
    // still existing.
    platform::Templates::Register(key, [radius](platform::GameObject& root) {
        root.SetLayer(BattleLayer::PlayerProjectile);
        root.AddComponent<T>();
        // Kinematic, because the projectiles are moved through their transforms and not by forces.
        root.AddComponent<platform::Rigidbody>()->isKinematic = true;
        auto* volume = root.AddComponent<platform::SphereCollider>();
        // A trigger reports contacts without blocking, so a chain can pass through one mob and
        // reach the next.
        volume->isTrigger = true;
        // Scaling the object scales the sphere too: a chain of radius 0.3 at size 2 reaches 0.6.
        volume->radius = radius;
    });
}

// The last key cancels the default launch height: a start at 0.125 plus -0.125 ends at 0. The
// slopes run from 4 through 0 to -4, which gives a steep rise, a level top and a steep fall.
void BuildWaterBubbleSkill(platform::GameObject& root) {
    // A lob one unit high at mid-flight, back on the ground at its end.
    root.AddComponent<BuddySkillWaterBubble>()->animationCurve =
        platform::AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, -BuddyLauncher::kShotHeight, -4, -4}});
}

}  // namespace

void RegisterBuddySkillContent() {
    RegisterSkill<BuddySkillChainThrust>("BuddySkillChainThrust");
    RegisterProjectile<BuddyChainThrust>(BuddySkillChainThrust::kChainKey, 0.3f);

    RegisterSkill<BuddySkillFireScratch>("BuddySkillFireScratch");
    RegisterProjectile<BuddyFireScratch>(BuddySkillFireScratch::kScratchKey, 0.7f);

    RegisterSkill<BuddySkillHammerSmash>("BuddySkillHammerSmash");
    RegisterProjectile<BuddyHammerSmash>(BuddySkillHammerSmash::kHammerKey, 0.8f);

    RegisterSkill<BuddySkillSecondFire>("BuddySkillSecondFire");
    RegisterProjectile<BuddySecondFire>(BuddySkillSecondFire::kBoltKey, 0.25f);

    RegisterSkill<BuddySkillWindShot>("BuddySkillWindShot");
    RegisterProjectile<BuddyWindShot>(BuddySkillWindShot::kShotKey, 0.3f);

    // This skill needs its own builder because its height curve has to be filled in.
    platform::Templates::Register("BuddySkillWaterBubble", BuildWaterBubbleSkill);
    RegisterProjectile<BuddyWaterBubble>(BuddySkillWaterBubble::kBubbleKey, 0.3f);
    // The splash has a pool key of its own, apart from the key its skill's launcher uses for
    // bubbles.
    RegisterProjectile<BuddyBubbleExplosion>(BuddyBubbleExplosion::kPoolKey, 1.0f);
}

}  // namespace tqv
