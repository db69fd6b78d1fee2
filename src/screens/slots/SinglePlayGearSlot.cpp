/*
 * Draws one gear from its table rows and keeps copies of them for the optional marks and the tap
 * callback. Building from an owned gear keeps that gear too, then passes its rows and level to the
 * table overload. That overload hides both marks, so ShowRecommend and ShowCanLevelUp must come
 * after Build and be called again after each rebuild.
 */
#include "screens/slots/SinglePlayGearSlot.h"

#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/slots/GearPictures.h"
#include "screens/slots/GearWallet.h"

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

void SinglePlayGearSlot::Build(const PlayerGear& gear, ClickCallback callback) {
    singlePlayPlayerGear = gear;
    // The tqv:: prefix is needed because inside this class the plain name means the accessor
    // GearGradeData().
    const tqv::GearGradeData* grade = gear.GearGradeData();
    const tqv::GearTypeData* type = gear.GearTypeData();
    if (!grade || !type) {
        Log::Error("SinglePlayGearSlot: gear " + std::to_string(gear.Id()) + " names grade row " +
                   std::to_string(gear.DataId()) + ", which the gear tables lack");
        // The new callback is stored on this path too, so a tap reaches the current owner and not
        // the previous one.
        clickCallback = std::move(callback);
        return;
    }
    Build(*grade, *type, gear.Level(), std::move(callback));
}

void SinglePlayGearSlot::Build(const tqv::GearGradeData& gradeData, const tqv::GearTypeData& typeData,
                               int level, ClickCallback callback) {
    clickCallback = std::move(callback);
    gearGradeData = gradeData;
    gearTypeData = typeData;
    SetSprite(imageGrade, GearPictures::GradeFrame(gradeData.GearGradeType));
    SetSprite(imagePart, GearPictures::PartIcon(typeData.GearPartType));
    SetSprite(imageSlot, gradeData.IconImagePath);
    if (textLevel)
        textLevel->text = "Lv." + std::to_string(level);
    Show(recommendCover, false);
    Show(canLevelupCover, false);
    SetTiers(gradeData);
}

void SinglePlayGearSlot::SetTiers(const tqv::GearGradeData& gradeData) {
    GearPictures::ShowTiers(tiers, gradeData.GearGradeType);
}

// Compares grades by enum order, so an equal grade is not marked. A worn gear whose grade row is
// missing counts as nothing worn, which marks this one.
void SinglePlayGearSlot::ShowRecommend() {
    if (!recommendCover || !gearGradeData || !gearTypeData || !MyPlayer::IsReady())
        return;
    const auto equips = MyPlayer::Instance().Gear()->Equips();
    const auto worn = equips.find(gearTypeData->GearPartType);
    const tqv::GearGradeData* wornGrade =
        worn != equips.end() && worn->second ? worn->second->GearGradeData() : nullptr;
    recommendCover->SetActive(!wornGrade || wornGrade->GearGradeType < gearGradeData->GearGradeType);
}

// Reads the level from the kept gear and the part from the kept type row. Holding exactly the
// price is enough. On an early return the mark stays as it was, which is hidden right after a
// build.
void SinglePlayGearSlot::ShowCanLevelUp() {
    if (!canLevelupCover || !singlePlayPlayerGear || !gearTypeData)
        return;
    const GearWallet::LevelCost cost = GearWallet::CostOfLevel(singlePlayPlayerGear->Level());
    const bool affordable =
        GearWallet::Held(CurrencyType::Gold) >= cost.gold &&
        GearWallet::Held(GearWallet::ScrollType(gearTypeData->GearPartType)) >= cost.scrolls;
    canLevelupCover->SetActive(affordable);
}

void SinglePlayGearSlot::OnClickSlot() {
    if (clickCallback)
        clickCallback(*this);
}

}  // namespace tqv
