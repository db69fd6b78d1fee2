#pragma once
// The layout both gear popups share: name, description, grade, pictures, level, tier pips, the
// base stat and the five skill-effect rows, drawn for a gear's grade and type rows at a level.
#include <vector>

#include "battle/SinglePlaySkillEffect.h"
#include "data/GearGradeData.h"
#include "data/GearGradeType.h"
#include "data/GearTypeData.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayGearEffSlot;

class UIGearPopupBase : public UIBase {
public:
    // Set in the template.
    platform::Text* textName = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Text* textGrade = nullptr;
    platform::Text* textSlotLevel = nullptr;
    platform::Text* textStatType = nullptr;
    platform::Text* textStat = nullptr;
    platform::Image* imageSlotGrade = nullptr;
    platform::Image* imageSlotPart = nullptr;
    platform::Image* imageSlotGear = nullptr;
    std::vector<platform::GameObject*> tiers;
    platform::Transform* gearEffSlotContainer = nullptr;

    // Pip i shown exactly when i is below the number in the grade's name.
    void SetTier(GearGradeType grade);
    // The type row's five effects in order, None ones included.
    static std::vector<SinglePlaySkillEffect> SetGearSkillEffects(const GearTypeData& typeData);

    void OnCreated() override {}
    void OnDestroyed() override {}

protected:
    // Draws the gear at that level.
    void ShowGear(const GearGradeData& gradeData, const GearTypeData& typeData, int level);

private:
    void ShowSkillEffects(const GearGradeData& gradeData, const GearTypeData& typeData);

    // Created on demand and kept for later openings.
    std::vector<platform::Handle<SinglePlayGearEffSlot>> singleplayGearEffSlots;
};

}  // namespace tqv
