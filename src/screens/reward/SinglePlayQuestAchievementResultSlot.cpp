#include "screens/reward/SinglePlayQuestAchievementResultSlot.h"

#include <string>

#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/slots/GearPictures.h"

namespace tqv {
namespace {

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

}  // namespace

void SinglePlayQuestAchievementResultSlot::HideSlot() {
    Show(gearSlot, false);
    Show(crnSlot, false);
    Show(pointSlot, false);
}

void SinglePlayQuestAchievementResultSlot::Build(int point) {
    HideSlot();
    Show(pointSlot, true);
    SetText(textPoint, std::to_string(point));
}

void SinglePlayQuestAchievementResultSlot::Build(const RewardDataRecord& record) {
    HideSlot();
    if (record.DataType == DataType::Gear) {
        Show(gearSlot, true);
        BuildGear(record.DataId);
        return;
    }
    Show(crnSlot, true);
    const DataManager* tables = DataManager::Instance();
    const std::string amount = "x" + base::FormatGrouped(record.RewardCount);
    switch (record.DataType) {
        case DataType::AccountExp:
            SetSprite(imageCrn, "Icon_exp");
            SetText(textAmount, amount);
            return;
        case DataType::Currency:
            if (const CurrencyData* currency =
                    tables ? tables->Currency().GetByDataId(record.DataId) : nullptr) {
                SetSprite(imageCrn, currency->IconImage);
                SetSprite(imageBgCrn, currency->BackgroundImage);
            } else {
                Log::Error("SinglePlayQuestAchievementResultSlot: no currency row " +
                           std::to_string(record.DataId));
            }
            SetText(textAmount, amount);
            return;
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop =
                    tables ? tables->ValuableDrop().GetByDataId(record.DataId) : nullptr) {
                SetSprite(imageCrn, drop->IconImage);
                SetSprite(imageBgCrn, drop->BackgroundImage);
            } else {
                Log::Error("SinglePlayQuestAchievementResultSlot: no valuable drop row " +
                           std::to_string(record.DataId));
            }
            SetText(textAmount, amount);
            return;
        default:
            return;
    }
}

void SinglePlayQuestAchievementResultSlot::BuildGear(int gearGradeDataId) {
    const DataManager* tables = DataManager::Instance();
    const GearGradeData* grade = tables ? tables->GearGrade().GetByDataId(gearGradeDataId) : nullptr;
    if (!grade) {
        Log::Error("SinglePlayQuestAchievementResultSlot: no gear grade row " +
                   std::to_string(gearGradeDataId));
        return;
    }
    SetSprite(imageGrade, GearPictures::GradeFrame(grade->GearGradeType));
    if (const GearTypeData* type = tables->GearType().GetByDataId(grade->GearTypeDataId))
        SetSprite(imagePart, GearPictures::PartIcon(type->GearPartType));
    SetSprite(imageGear, grade->IconImagePath);
    GearPictures::ShowTiers(tiers, grade->GearGradeType);
}

}  // namespace tqv
