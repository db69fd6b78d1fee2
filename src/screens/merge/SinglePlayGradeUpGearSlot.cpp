/*
 * Fills one slot of the merge screen from an owned gear, a joker unit or bare table rows, and
 * routes its taps. Each Build ends an earlier material selection, so a reused slot does not start
 * out selected. SelectForMaterial diverts taps to a second callback until DeselectForMaterial or
 * another Build. The covers are also state: OnClickSlot ignores taps while the lock cover is
 * active.
 */
#include "screens/merge/SinglePlayGradeUpGearSlot.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "data/CurrencyDataManager.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "data/GearGradeUpData.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/merge/MergeRules.h"
#include "screens/slots/GearPictures.h"

namespace tqv {
namespace {

// Widgets that a template leaves unset are skipped, here and in Show, so a slot may come without
// some of its parts.
void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// Reduces a grade name to its family: "Legend0" becomes "Legend". CanGradeUp needs this because
// joker names carry no digit.
std::string WithoutDigits(std::string_view name) {
    std::string letters;
    for (const char c : name)
        if (c < '0' || c > '9')
            letters += c;
    return letters;
}

// A float level in its shortest form: "Lv.3", "Lv.2.5".
std::string LevelText(float level) {
    // The stream's default format drops trailing zeros, while std::to_string(2.5f) would give
    // "2.500000".
    std::ostringstream text;
    text << "Lv." << level;
    return text.str();
}

bool IsEquipped(std::int64_t gearId) {
    if (!MyPlayer::IsReady())
        return false;
    for (const auto& [part, equipped] : MyPlayer::Instance().Gear()->Equips())
        if (equipped && equipped->Id() == gearId)
            return true;
    return false;
}

}  // namespace

void SinglePlayGradeUpGearSlot::Build(const PlayerGear& gear, ClickCallback callback) {
    clickCallback = std::move(callback);
    clickCallbackForMaterial = nullptr;
    slotType = SlotType::Gear;
    isSelectMaterial = false;
    singlePlayPlayerGear = gear;
    singlePlayPlayerCurrency.reset();
    jokerId = 0;
    // Runs before the early return below, so covers left by the slot's previous content do not
    // stay on a gear whose rows are missing.
    HideAllCover();
    const GearGradeData* grade = gear.GearGradeData();
    const GearTypeData* type = gear.GearTypeData();
    if (!grade || !type) {
        Log::Error("SinglePlayGradeUpGearSlot: gear " + std::to_string(gear.Id()) + " names no grade row " +
                   std::to_string(gear.DataId()) + " or no type row");
        HideTiers();
        // The lock makes the entry ignore taps, so a gear without its table rows cannot be picked.
        ShowLockCover(true);
        return;
    }
    SetSprite(imageGrade, GearPictures::GradeFrame(grade->GearGradeType));
    SetSprite(imagePart, GearPictures::PartIcon(type->GearPartType));
    SetSprite(imageSlot, grade->IconImagePath);
    if (textLevel)
        textLevel->text = "Lv." + std::to_string(gear.Level());
    SetTier(grade->GearGradeType);
    // Relies on the order of GearGradeType: Legend0 itself stays usable, and the grades after it
    // are locked.
    ShowLockCover(grade->GearGradeType > GearGradeType::Legend0);
    ShowGradeUpCover(CanGradeUp(gear, *grade, *type));
    ShowEquipCover(IsEquipped(gear.Id()));
}

void SinglePlayGradeUpGearSlot::Build(const GearGradeData& gearGradeData, const GearTypeData& gearTypeData,
                                      float level) {
    slotType = SlotType::Gear;
    isSelectMaterial = false;
    clickCallbackForMaterial = nullptr;
    SetSprite(imageGrade, GearPictures::GradeFrame(gearGradeData.GearGradeType));
    SetSprite(imagePart, GearPictures::PartIcon(gearTypeData.GearPartType));
    SetSprite(imageSlot, gearGradeData.IconImagePath);
    if (textLevel)
        textLevel->text = LevelText(level);
    SetTier(gearGradeData.GearGradeType);
    HideAllCover();
}

void SinglePlayGradeUpGearSlot::Build(int id, const PlayerCurrency& currency, ClickCallback callback) {
    jokerId = id;
    isSelectMaterial = false;
    clickCallbackForMaterial = nullptr;
    slotType = SlotType::Joker;
    clickCallback = std::move(callback);
    singlePlayPlayerCurrency = currency;
    singlePlayPlayerGear.reset();
    const CurrencyType type = currency.GetRecord().CurrencyType;
    SetSprite(imageGrade, GearPictures::GradeFrame(GearGradeType::Common));
    SetSprite(imagePart, GearPictures::PartIcon(CurrencyDataManager::GetJokerPartType(type)));
    const CurrencyData* row = currency.Data();
    if (!row)
        Log::Error("SinglePlayGradeUpGearSlot: no currency row for " + std::string(EnumName(type)));
    SetSprite(imageSlot, row ? row->IconImage : std::string());
    // One entry stands for a single unit, told apart by its id, so the text stays "x1" whatever
    // amount the currency holds.
    if (textLevel)
        textLevel->text = "x1";
    HideTiers();
    HideAllCover();
}

void SinglePlayGradeUpGearSlot::SetTier(GearGradeType gradeType) {
    GearPictures::ShowTiers(tiers, gradeType);
}

void SinglePlayGradeUpGearSlot::HideTiers() {
    GearPictures::ShowTiers(tiers, GearGradeType::None);
}

void SinglePlayGradeUpGearSlot::HideAllCover() {
    ShowEquipCover(false);
    ShowLockCover(false);
    ShowSelectCover(false);
    ShowGradeUpCover(false);
}

void SinglePlayGradeUpGearSlot::ShowLockCover(bool isLock) {
    Show(lockCover, isLock);
}

void SinglePlayGradeUpGearSlot::ShowGradeUpCover(bool canGradeUp) {
    Show(gradeUpCover, canGradeUp);
}

void SinglePlayGradeUpGearSlot::ShowEquipCover(bool isEquipped) {
    Show(equipCover, isEquipped);
}

void SinglePlayGradeUpGearSlot::ShowSelectCover(bool isSelect) {
    Show(selectCover, isSelect);
}

bool SinglePlayGradeUpGearSlot::IsLocked() const {
    // Reads the cover object itself, so there is no separate flag to keep in step; a slot without
    // a lock cover is never locked.
    return lockCover && lockCover->ActiveSelf();
}

void SinglePlayGradeUpGearSlot::SelectForMaterial(ClickCallback callback) {
    // Kept apart from clickCallback, which stays untouched and receives the taps again after
    // DeselectForMaterial.
    clickCallbackForMaterial = std::move(callback);
    isSelectMaterial = true;
    ShowSelectCover(true);
}

void SinglePlayGradeUpGearSlot::DeselectForMaterial() {
    clickCallbackForMaterial = nullptr;
    isSelectMaterial = false;
    ShowSelectCover(false);
}

void SinglePlayGradeUpGearSlot::OnClickSlot() {
    if (IsLocked())
        return;
    // Copied first: the handler may rebuild this slot.
    ClickCallback callback = isSelectMaterial ? clickCallbackForMaterial : clickCallback;
    if (callback)
        callback(*this);
}

// Other owned gears of the part at the material grade (of the same type when the record asks),
// plus the part's joker of the gear's family when any type will do.
bool SinglePlayGradeUpGearSlot::CanGradeUp(const PlayerGear& gear, const GearGradeData& grade,
                                           const GearTypeData& type) const {
    const DataManager* tables = DataManager::Instance();
    const GearGradeUpData* gradeUp =
        tables ? tables->GearGradeUp().GetByGradeType(grade.GearGradeType) : nullptr;
    // A missing record or a material grade of None means that this grade has no merge.
    if (!gradeUp || gradeUp->MaterialGearGradeType == GearGradeType::None || !MyPlayer::IsReady())
        return false;
    std::int64_t count = 0;
    for (const PlayerGear* other : MyPlayer::Instance().Gear()->Values()) {
        // The gear being merged is not its own material: with a MaterialCount of 2, the player
        // needs two others besides it.
        if (!other || other->Id() == gear.Id() || MergeRules::PartOf(*other) != type.GearPartType ||
            MergeRules::GradeOf(*other) != gradeUp->MaterialGearGradeType)
            continue;
        if (gradeUp->IsSameGearType && MergeRules::TypeOf(*other) != type.GearType)
            continue;
        ++count;
    }
    // Jokers count only when the record accepts any type, because a joker's name gives a part and
    // a grade family but no gear type.
    if (!gradeUp->IsSameGearType) {
        // For a part named Weapon at Legend0 this gives "JokerWeaponLegend". A name that
        // CurrencyType does not have adds nothing to the count.
        const std::string jokerName =
            "Joker" + std::string(EnumName(type.GearPartType)) + WithoutDigits(EnumName(grade.GearGradeType));
        if (const auto joker = ParseEnum<CurrencyType>(jokerName))
            count += MergeRules::OwnedAmount(*joker);
    }
    // Gears and joker units add up: with a MaterialCount of 3, two gears and one joker unit are
    // enough.
    return count >= gradeUp->MaterialCount;
}

}  // namespace tqv
