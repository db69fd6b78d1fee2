/*
 * Draws one material place of a merge and keeps what was put into it. BuildMaterial comes first,
 * since it stores the requirement that SetMaterialSlot draws each time the place is emptied;
 * BuildGear and BuildJoker then fill the place. What it holds is decided by gear id or joker id,
 * while the handle to the list entry serves only to clear that entry's mark. KeepEntry and
 * ForgetEntryUnlessHeld update the handle when list cells change content.
 */
#include "screens/merge/SinglePlayGradeUpMaterialSlot.h"

#include <string>
#include <utility>

#include "data/CurrencyDataManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/merge/SinglePlayGradeUpGearSlot.h"
#include "screens/slots/GearPictures.h"

namespace tqv {
namespace {

void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

}  // namespace

void SinglePlayGradeUpMaterialSlot::BuildMaterial(GearGradeType grade, GearPartType part, GearType type,
                                                  std::string path) {
    matGradeType = grade;
    gearPartType = part;
    gearType = type;
    imagePath = std::move(path);
    SetMaterialSlot();
}

void SinglePlayGradeUpMaterialSlot::SetMaterialSlot() {
    state = State::Material;
    SetSprite(imageGrade, GearPictures::GradeFrame(matGradeType));
    SetSprite(imagePart, GearPictures::PartIcon(gearPartType));
    // The stored picture is used when a particular gear type is asked for; with GearType::None the
    // part's icon takes its place.
    SetSprite(imageSlot, gearType != GearType::None ? imagePath : GearPictures::PartIcon(gearPartType));
    if (imageSlot)
        Show(&imageSlot->gameObject(), true);
    if (imageSelectSlot)
        Show(&imageSelectSlot->gameObject(), false);
    SetTier(matGradeType);
    Show(levelView, false);
    // The entry is let go without being deselected. To clear its mark in the list as well, go
    // through OnClickSlot.
    singlePlayGradeUpGearSlot = nullptr;
    singlePlayPlayerGear.reset();
    jokerId = 0;
}

void SinglePlayGradeUpMaterialSlot::BuildGear(const PlayerGear& gear, SinglePlayGradeUpGearSlot& entry) {
    state = State::Gear;
    singlePlayPlayerGear = gear;
    singlePlayGradeUpGearSlot = platform::Handle<SinglePlayGradeUpGearSlot>(&entry);
    // Frame, part and tier come from the place's requirement; the gear itself supplies only the
    // icon and the level.
    SetSprite(imageGrade, GearPictures::GradeFrame(matGradeType));
    SetSprite(imagePart, GearPictures::PartIcon(gearPartType));
    const GearGradeData* grade = gear.GearGradeData();
    SetSprite(imageSelectSlot, grade ? grade->IconImagePath : std::string());
    SetTier(matGradeType);
    if (imageSlot)
        Show(&imageSlot->gameObject(), false);
    if (imageSelectSlot)
        Show(&imageSelectSlot->gameObject(), true);
    Show(levelView, true);
    if (textLevel)
        textLevel->text = "Lv." + std::to_string(gear.Level());
}

void SinglePlayGradeUpMaterialSlot::BuildJoker(int id, const PlayerCurrency& currency,
                                               SinglePlayGradeUpGearSlot& entry) {
    singlePlayGradeUpGearSlot = platform::Handle<SinglePlayGradeUpGearSlot>(&entry);
    jokerId = id;
    // Drops the record of a gear held before, so SinglePlayPlayerGear() is empty while a joker is
    // in the place.
    singlePlayPlayerGear.reset();
    state = State::Joker;
    const CurrencyType type = currency.GetRecord().CurrencyType;
    SetSprite(imageGrade, GearPictures::GradeFrame(CurrencyDataManager::GetJokerGradeType(type)));
    SetSprite(imagePart, GearPictures::PartIcon(CurrencyDataManager::GetJokerPartType(type)));
    const CurrencyData* row = currency.Data();
    SetSprite(imageSelectSlot, row ? row->IconImage : std::string());
    Show(levelView, true);
    if (textLevel)
        textLevel->text = "x1";
    if (imageSlot)
        Show(&imageSlot->gameObject(), false);
    if (imageSelectSlot)
        Show(&imageSelectSlot->gameObject(), true);
    HideTiers();
}

void SinglePlayGradeUpMaterialSlot::SetTier(GearGradeType gradeType) {
    GearPictures::ShowTiers(tiers, gradeType);
}

void SinglePlayGradeUpMaterialSlot::HideTiers() {
    GearPictures::ShowTiers(tiers, GearGradeType::None);
}

bool SinglePlayGradeUpMaterialSlot::Holds(const SinglePlayGradeUpGearSlot& entry) const {
    // Gear ids and joker ids are separate numberings, so the kind is compared before the id: gear
    // 3 must not match joker 3. Comparing ids also lets a different cell match once it shows the
    // same gear.
    switch (state) {
        case State::Gear:
            return !entry.IsJoker() && entry.SinglePlayPlayerGear() && singlePlayPlayerGear &&
                   entry.SinglePlayPlayerGear()->Id() == singlePlayPlayerGear->Id();
        case State::Joker:
            return entry.IsJoker() && entry.JokerId() == jokerId;
        case State::Material:
            return false;
    }
    return false;
}

void SinglePlayGradeUpMaterialSlot::KeepEntry(SinglePlayGradeUpGearSlot& entry) {
    singlePlayGradeUpGearSlot = platform::Handle<SinglePlayGradeUpGearSlot>(&entry);
}

void SinglePlayGradeUpMaterialSlot::ForgetEntryUnlessHeld(const SinglePlayGradeUpGearSlot& entry) {
    // If the place holds gear 7 and its cell is rebound to gear 9, the handle still leads to that
    // cell but Holds is false, so the handle is cleared. The place itself keeps gear 7.
    if (singlePlayGradeUpGearSlot.Get() == &entry && !Holds(entry))
        singlePlayGradeUpGearSlot = nullptr;
}

void SinglePlayGradeUpMaterialSlot::OnClickSlot() {
    // Holds is checked because the cell may by now show another gear, whose selection must stay.
    // This has to run before SetMaterialSlot, which clears both the handle and the ids that the
    // check reads.
    if (SinglePlayGradeUpGearSlot* entry = singlePlayGradeUpGearSlot.Get(); entry && Holds(*entry))
        entry->DeselectForMaterial();
    SetMaterialSlot();
}

}  // namespace tqv
