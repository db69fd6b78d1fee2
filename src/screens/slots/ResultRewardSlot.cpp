/*
 * Switches the shared faces of a result slot and fills the gear face from the tables. ShowGear
 * does not hide the currency face, so a slot being reused needs HideRewardFaces first.
 */
#include "screens/slots/ResultRewardSlot.h"

#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/slots/GearPictures.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::SetSprite;
using widgets::Show;

void ResultRewardSlot::HideRewardFaces() {
    Show(gearSlot, false);
    Show(crnSlot, false);
}

void ResultRewardSlot::ShowGear(int gearGradeDataId) {
    Show(gearSlot, true);
    const DataManager* tables = DataManager::Instance();
    const GearGradeData* grade = tables ? tables->GearGrade().GetByDataId(gearGradeDataId) : nullptr;
    if (!grade) {
        Log::Error(slotName_ + ": no gear grade row " + std::to_string(gearGradeDataId));
        return;
    }
    SetSprite(imageGrade, GearPictures::GradeFrame(grade->GearGradeType));
    // A missing type row is not logged and costs only the part icon, which keeps its earlier
    // sprite. The tables pointer is non-null here because a grade row was found.
    if (const GearTypeData* type = tables->GearType().GetByDataId(grade->GearTypeDataId))
        SetSprite(imagePart, GearPictures::PartIcon(type->GearPartType));
    SetSprite(imageGear, grade->IconImagePath);
    GearPictures::ShowTiers(tiers, grade->GearGradeType);
}

}  // namespace tqv
