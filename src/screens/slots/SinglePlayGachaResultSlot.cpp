/*
 * Shows one pull result as either a gear or a currency, switching one view on and the other off.
 * The overloads that take account records keep the record and look up its table rows, then hand
 * over to the overloads that take rows, which do the drawing.
 */
#include "screens/slots/SinglePlayGachaResultSlot.h"

#include <string>

#include "data/EnumInfo.h"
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

}  // namespace

void SinglePlayGachaResultSlot::Build(const PlayerCurrency& currency) {
    const CurrencyData* data = currency.Data();
    if (!data) {
        Log::Error("SinglePlayGachaResultSlot: " + std::string(EnumName(currency.GetRecord().CurrencyType)) +
                   " is not in the currency table");
        return;
    }
    // Kept only once the row is found; the overload taking a table row does not touch it.
    singlePlayCurrencyData = *data;
    Build(*data, currency.Amount());
}

void SinglePlayGachaResultSlot::Build(const CurrencyData& currencyData, std::int64_t amount) {
    SetSprite(imageCurrency, currencyData.IconImage);
    if (textCount) {
        std::string count = "x";
        // Plain digits without grouping, so 1500 reads "x1500".
        count += std::to_string(amount);
        textCount->text = std::move(count);
    }
    Show(goGear, false);
    Show(goCurrency, true);
}

void SinglePlayGachaResultSlot::Build(const PlayerGear& gear) {
    // Kept before the rows are checked, so SinglePlayPlayerGear returns this gear even when the
    // pictures and views below stay unchanged.
    singlePlayPlayerGear = gear;
    const GearGradeData* grade = gear.GearGradeData();
    const GearTypeData* type = gear.GearTypeData();
    if (!grade || !type) {
        Log::Error("SinglePlayGachaResultSlot: gear " + std::to_string(gear.Id()) + " names grade row " +
                   std::to_string(gear.DataId()) + ", which the gear tables lack");
        return;
    }
    Build(*grade, *type);
}

void SinglePlayGachaResultSlot::Build(const GearGradeData& gradeData, const GearTypeData& typeData) {
    SetSprite(imageGrade, GearPictures::GradeFrame(gradeData.GearGradeType));
    SetSprite(imagePart, GearPictures::PartIcon(typeData.GearPartType));
    SetSprite(imageGear, gradeData.IconImagePath);
    Show(goGear, true);
    Show(goCurrency, false);
}

}  // namespace tqv
