#pragma once
// The character's current stats as text, one row per stat, read from the stat manager when the
// popup opens; later changes do not follow.
#include "account/links/IStatPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UISinglePlayStatPopup : public UIBase, public IStatPopup {
public:
    // Set in the template.
    platform::Text* textDamage = nullptr;
    platform::Text* textCriticalChance = nullptr;
    platform::Text* textCriticalDamage = nullptr;
    platform::Text* textHealth = nullptr;
    platform::Text* textDefense = nullptr;
    platform::Text* textSpeed = nullptr;
    platform::Text* textMeatHealRate = nullptr;
    platform::Text* textMeatHealAbs = nullptr;
    platform::Text* textSkillSize = nullptr;
    platform::Text* textCooltime = nullptr;
    platform::Text* textCCDurationRate = nullptr;
    platform::Text* textDefenseRate = nullptr;
    platform::Text* textLifeSteal = nullptr;
    platform::Text* textKnockbackRate = nullptr;
    platform::Text* textRangeRate = nullptr;
    platform::Text* textDurationRate = nullptr;
    platform::Text* textHealthRegen = nullptr;

    void OnOpen() override;
    void OnClickClose() { Close(); }
    void OnCreated() override {}
    void OnDestroyed() override {}
};

}  // namespace tqv
