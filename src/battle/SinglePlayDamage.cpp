/*
 * Takes damage numbers from the pool, fills in their text, colour and scale, and lets the effect
 * base show them for kShowTime. ShowMob and ShowPlayer filter the damage and choose the template;
 * the same key goes to both the pool and Init. Pooled objects are reused, so each showing sets
 * text and colour again.
 */
#include "battle/SinglePlayDamage.h"

#include <cmath>
#include <cstdlib>

#include "base/InvariantFormat.h"

#include "framework/AssetKey.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/ObjectPoolManager.h"
#include "framework/TemplatePath.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tqv {
namespace {

SinglePlayDamage* TakeNumber(const std::string& name, platform::Transform* parent) {
    platform::GameObject* object = ObjectPoolManager::Instance().Get(AssetKey::IngameRes, name, parent);
    if (!object)
        return nullptr;
    SinglePlayDamage* number = object->GetComponent<SinglePlayDamage>();
    // An object without the component goes straight back, or it would stay taken with nobody
    // holding it.
    if (!number)
        ObjectPoolManager::Instance().Return(name, object);
    return number;
}

}  // namespace

SinglePlayDamage* SinglePlayDamage::ShowMob(platform::Transform* parent, const platform::Vector3& pos,
                                            float damage, bool isCrit, int level) {
    // A setting that was never stored reads as 1, so the numbers show by default.
    if (damage <= 0 || MyPlayerPrefs::GetInt(kSettingKey, 1) == 0)
        return nullptr;
    SinglePlayDamage* number = TakeNumber(TemplatePath::DamageTextPath, parent);
    if (number)
        number->InitMob(TemplatePath::DamageTextPath, pos, damage, isCrit, level);
    return number;
}

SinglePlayDamage* SinglePlayDamage::ShowPlayer(platform::Transform* parent, const platform::Vector3& pos,
                                               float damage) {
    if (damage <= 0)
        return nullptr;
    SinglePlayDamage* number = TakeNumber(TemplatePath::DamageTextPlayerPath, parent);
    if (number)
        number->Init(TemplatePath::DamageTextPlayerPath, pos, damage, false);
    return number;
}

std::string SinglePlayDamage::FormatN0(float value) {
    // llround has no defined result for NaN or infinity.
    if (!std::isfinite(value))
        return "0";
    return base::FormatGrouped(std::llround(static_cast<double>(value)));
}

void SinglePlayDamage::Awake() {
    // Kept as the base for critical scaling, so 1.2 applies to the original size and doesn't build
    // up over reuse.
    defaultScale = transform().LocalScale();
}

void SinglePlayDamage::Init(const std::string& key, const platform::Vector3& pos, float damage, bool isCrit) {
    AtkEffectUI::Init(key, pos, kShowTime);
    if (platform::GameObject* marker = critImg.Get())
        marker->SetActive(isCrit);
    if (platform::Text* text = textDamage.Get()) {
        text->text = FormatN0(damage);
        text->color = textColor[0];
    }
}

void SinglePlayDamage::InitMob(const std::string& key, const platform::Vector3& pos, float damage,
                               bool isCrit, int level) {
    Init(key, pos, damage, isCrit);
    std::size_t colour = 0;
    if (isCrit) {
        transform().SetLocalScale(defaultScale * kCritScale);
        colour = 3;
    } else {
        transform().SetLocalScale(defaultScale);
        colour = level <= 2 ? 0 : level <= 5 ? 1 : 2;
    }
    // Replaces the colour 0 that Init has just set, so it must come after that call.
    if (platform::Text* text = textDamage.Get())
        text->color = textColor[colour];
}

}  // namespace tqv
