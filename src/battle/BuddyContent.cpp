/*
 * Registers a build function under each template name that buddies, damage numbers and world
 * effects are made from. A buddy consists of two templates: the root built here carries the logic,
 * and Buddy::MakeSkeleton later places the body named by its table row under it.
 */
#include "battle/BuddyContent.h"

#include <string>

#include "battle/AtkEffect.h"
#include "battle/Buddy.h"
#include "battle/BuddyAttackMotion.h"
#include "battle/SinglePlayDamage.h"
#include "framework/TemplatePath.h"
#include "framework/TemplateWidgets.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"
#include "platform/Text.h"

namespace tqv {
namespace {

using platform::Color;
using platform::GameObject;

// The bodies named by the buddy table's Template column.
constexpr const char* kBuddyBodies[] = {"Buddy_Ember", "Buddy_Breeze", "Buddy_Claw",
                                        "Buddy_Links", "Buddy_Pebble", "Buddy_Splash"};

// World effects played by units and skills.
constexpr const char* kWorldEffects[] = {
    TemplatePath::EffStunPath,      TemplatePath::EFFBurnPath,          TemplatePath::bombExplosionPath,
    TemplatePath::EffHitHammerPath, TemplatePath::EffHitMagnetPath,     TemplatePath::EffMagnetRangePath,
    TemplatePath::SpawnEffPath,     TemplatePath::SinglePlayMobSpawnEff};

void BuildBuddy(GameObject& root) {
    root.AddComponent<Buddy>();
    root.AddComponent<platform::Rigidbody>();
    // Buddy::PlayCinemaAction finds this child by name and hangs the emoticon under it; without it
    // no emoticon is shown.
    GameObject::Create("EmoticonHolder", &root.transform());
}

// BuddyAttackMotion looks for the animator and the skeleton on its own object, so all three sit on
// the root. The event listener is added by Buddy::MakeSkeleton.
void BuildBuddyBody(GameObject& root) {
    root.AddComponent<platform::SkeletonAnimation>();
    root.AddComponent<platform::Animator>();
    root.AddComponent<BuddyAttackMotion>();
}

void BuildDamageNumber(GameObject& root, const std::array<Color, 4>& colours) {
    // Anchored at the canvas's bottom-left corner, so the position it is given is its screen point.
    platform::RectTransform& rect = widgets::AddRect(root, {160, 60});
    rect.anchorMin = rect.anchorMax = {0, 0};
    auto* number = root.AddComponent<SinglePlayDamage>();
    number->textColor = colours;
    platform::Text* text = widgets::AddLabel(root, "textDamage", {160, 60});
    // Lets pointer input pass through the number to whatever lies beneath it.
    text->raycastTarget = false;
    number->textDamage = platform::Handle<platform::Text>(text);
    GameObject& marker = widgets::AddChild(root, "critImg", {40, 40}, {-90, 0});
    // Hidden in the template, so a fresh number shows no marker until it is switched on.
    marker.SetActive(false);
    number->critImg = platform::Handle<GameObject>(&marker);
}

}  // namespace

void RegisterBuddyContent() {
    platform::Templates::Register("Buddy", BuildBuddy);
    // The bodies share one builder and differ only by name, so a new body in the table also needs
    // its name in kBuddyBodies.
    for (const char* body : kBuddyBodies)
        platform::Templates::Register(body, BuildBuddyBody);
    platform::Templates::Register(TemplatePath::DamageTextPath, [](GameObject& root) {
        BuildDamageNumber(root, {Color{1, 1, 1, 1}, Color{1, 0.85f, 0.3f, 1}, Color{1, 0.55f, 0.15f, 1},
                                 Color{1, 0.2f, 0.2f, 1}});
    });
    // Same layout as the number above; only the four colours differ.
    platform::Templates::Register(TemplatePath::DamageTextPlayerPath, [](GameObject& root) {
        BuildDamageNumber(root, {Color{1, 0.3f, 0.3f, 1}, Color{1, 0.3f, 0.3f, 1}, Color{1, 0.3f, 0.3f, 1},
                                 Color{1, 0.1f, 0.1f, 1}});
    });
    for (const char* effect : kWorldEffects)
        platform::Templates::Register(effect, AtkEffect::BuildTemplate);
}

}  // namespace tqv
