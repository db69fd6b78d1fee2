#pragma once
// One skill-effect line of a gear: its text, the icon of the grade that unlocks it, and an active
// or inactive look.
#include <string>

#include "battle/SinglePlaySkillEffect.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayGearEffSlot : public platform::Component {
public:
    // Set in the template; the children of gradeParent are the icons "Icon_<grade name>".
    platform::Text* textEff = nullptr;
    platform::Transform* gradeParent = nullptr;
    platform::GameObject* enableCover = nullptr;
    platform::GameObject* disableCover = nullptr;

    // The text of "SkillEff_<effect type>" with the effect's values; only the icon of effGradeType shown.
    void Build(const SinglePlaySkillEffect& effect, bool isActive, const std::string& effGradeType);
};

}  // namespace tqv
