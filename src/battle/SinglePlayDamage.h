#pragma once
// The floating damage number: a pooled text that sticks to a world point under the main camera
// for 0.8 s of game time, then returns itself to the pool under its template key: a screen-space
// effect that carries a number.
#include <array>
#include <string>

#include "battle/AtkEffectUI.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayDamage : public AtkEffectUI {
public:
    static constexpr float kShowTime = 0.8f;
    static constexpr float kCritScale = 1.2f;
    static constexpr const char* kSettingKey = "DamageText";

    // A mob's number ("DamageText" under parent): none for damage at or below 0 or while the
    // stored "DamageText" setting is 0.
    static SinglePlayDamage* ShowMob(platform::Transform* parent, const platform::Vector3& pos, float damage,
                                     bool isCrit, int level);
    // A unit's number ("DamageText_Player" under parent): none for damage at or below 0.
    static SinglePlayDamage* ShowPlayer(platform::Transform* parent, const platform::Vector3& pos,
                                        float damage);
    // Whole number with group separators: 12345.6 gives "12,346".
    static std::string FormatN0(float value);

    // The number in colour 0; the critical marker shown only for a critical hit.
    void Init(const std::string& templateKey, const platform::Vector3& initPos, float damage, bool isCrit);
    // As Init, then sized and coloured by the critical flag and the skill level.
    void InitMob(const std::string& templateKey, const platform::Vector3& initPos, float damage, bool isCrit,
                 int level);

    platform::Vector3 defaultScale = platform::Vector3::One();
    // 0 to 2: by skill level (up to 2, 3 to 5, 6 and above); 3: critical.
    std::array<platform::Color, 4> textColor{};
    platform::Handle<platform::Text> textDamage;
    platform::Handle<platform::GameObject> critImg;  // optional

protected:
    void Awake() override;
};

}  // namespace tqv
