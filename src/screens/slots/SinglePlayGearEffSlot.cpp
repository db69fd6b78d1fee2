/*
 * Fills one effect line in a single Build call: localized text, grade icon and the active or
 * inactive cover. It keeps no data, and any template part left null is skipped.
 */
#include "screens/slots/SinglePlayGearEffSlot.h"

#include <vector>

#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayGearEffSlot::Build(const SinglePlaySkillEffect& effect, bool isActive,
                                  const std::string& effGradeType) {
    if (textEff) {
        std::vector<std::string> values;
        for (const float value : effect.skillEffectValue)
            values.push_back(LocalizeManager::ToText(value));
        textEff->text = LocalizeManager::Instance().GetText(
            "SkillEff_" + std::string(EnumName(effect.skillEffectType)), values);
    }
    if (gradeParent) {
        const std::string shown = "Icon_" + effGradeType;
        // Every icon is set, which also clears the one from an earlier build. "Epic" leaves only
        // "Icon_Epic" on; a name matching no child hides them all.
        for (platform::Transform* icon : gradeParent->Children())
            icon->gameObject().SetActive(icon->gameObject().Name() == shown);
    }
    if (enableCover)
        enableCover->SetActive(isActive);
    if (disableCover)
        disableCover->SetActive(!isActive);
}

}  // namespace tqv
