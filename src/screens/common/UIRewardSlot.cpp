/*
 * Shows one reward as a currency-like, gear or buddy frame and answers taps on it. Build resets
 * the slot, stores the type, id and amount, and then fills the one frame that fits the type from
 * the data tables. The stored values are read again on a tap, when OnClickSlot looks up the row
 * anew for the tooltip. Since the reset also turns the tooltip off, ActiveTooltip has to be called
 * after each Build. Widgets absent from a template are skipped.
 */
#include "screens/common/UIRewardSlot.h"

#include <cctype>
#include <string>

#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/common/RewardTooltips.h"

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

// Reduces a grade's name to its family, so "Elite2" becomes "Elite" and the tiers of a family
// share one frame sprite.
std::string WithoutDigits(std::string_view name) {
    std::string letters;
    for (const char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            letters += c;
    return letters;
}

// The number in a grade's name ("Elite2" 2, "Epic0" 0); none without digits.
int TierCount(std::string_view name) {
    std::string digits;
    for (const char c : name)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    // std::stoi throws on an empty string, so a name without digits is answered here.
    return digits.empty() ? 0 : std::stoi(digits);
}

// Null is a possible result, and callers test it before looking up a row.
const DataManager* Tables() {
    return DataManager::Instance();
}

}  // namespace

// Clears what an earlier Build or ActiveTooltip left, so a reused slot cannot run an old callback.
// tooltipParent stays, but is not read while activeTooltip is false.
void UIRewardSlot::Init() {
    activeTooltip = false;
    clickCallback = nullptr;
    HideSlots();
}

void UIRewardSlot::HideSlots() {
    Show(crnSlot, false);
    Show(gearSlot, false);
    Show(buddySlot, false);
}

// The chapter reward flag has no effect here; it is there for the override in UIInGameRewardSlot.
// The three fields are set before the frame is built, because the helpers read them and not the
// parameters.
void UIRewardSlot::Build(DataType type, int id, std::int64_t count, bool) {
    Init();
    dataType = type;
    dataId = id;
    amount = count;
    if (type == DataType::Gear)
        BuildGear();
    else if (type == DataType::Buddy)
        BuildBuddy();
    else
        BuildCurrencyLike();
}

void UIRewardSlot::BuildGear() {
    // The frame comes on before the lookup, so a missing row gives a visible frame with its
    // earlier sprites, plus a log line.
    Show(gearSlot, true);
    const GearGradeData* grade = Tables() ? Tables()->GearGrade().GetByDataId(dataId) : nullptr;
    if (textGearLevel)
        textGearLevel->text = "Lv.1";
    if (!grade) {
        Log::Error("UIRewardSlot: no gear grade row " + std::to_string(dataId));
        return;
    }
    SetSprite(imageGearSlot, grade->IconImagePath);
    // For an "Elite2" grade the sprite is "SinglePlayGradeElite"; the 2 shows as tier pips
    // instead.
    SetSprite(imageGearGrade, "SinglePlayGrade" + WithoutDigits(EnumName(grade->GearGradeType)));
    // Tables() needs no check at this point, since a grade row was found through it. A missing
    // gear type just leaves the part icon unchanged.
    if (const GearTypeData* gearType = Tables()->GearType().GetByDataId(grade->GearTypeDataId))
        SetSprite(imageGearPart, "SinglePlayPart" + std::string(EnumName(gearType->GearPartType)));
    SetTiers(*grade);
}

void UIRewardSlot::BuildBuddy() {
    Show(buddySlot, true);
    const BuddyData* buddy = Tables() ? Tables()->Buddy().GetByDataId(dataId) : nullptr;
    if (!buddy) {
        Log::Error("UIRewardSlot: no buddy row " + std::to_string(dataId));
        return;
    }
    SetSprite(imageBuddy, buddy->IconImage);
    // Unlike gear, the buddy grade goes into the sprite name with any digits it has.
    SetSprite(imageBuddyGrade, "BuddyGrade" + std::string(EnumName(buddy->BuddyGradeType)));
}

// Takes every type other than gear and buddy. Types that share this frame differ in where the icon
// comes from and whether the background shows; the count is written for all of them.
void UIRewardSlot::BuildCurrencyLike() {
    Show(crnSlot, true);
    const DataManager* tables = Tables();
    switch (dataType) {
        case DataType::AccountExp:
            SetSprite(imageCrnSlot, "Icon_exp");
            // This icon has no background of its own, so the one from an earlier currency is
            // hidden.
            Show(imageBgCrn ? &imageBgCrn->gameObject() : nullptr, false);
            break;
        case DataType::Currency:
            if (const CurrencyData* currency = tables ? tables->Currency().GetByDataId(dataId) : nullptr) {
                SetSprite(imageCrnSlot, currency->IconImage);
                SetSprite(imageBgCrn, currency->BackgroundImage);
            } else {
                Log::Error("UIRewardSlot: no currency row " + std::to_string(dataId));
            }
            // Switched on again even without a row, as an earlier AccountExp or Energy may have
            // hidden it.
            Show(imageBgCrn ? &imageBgCrn->gameObject() : nullptr, true);
            break;
        case DataType::ValuableDrop:
            // The background keeps whatever visibility it had.
            if (const ValuableDropData* drop =
                    tables ? tables->ValuableDrop().GetByDataId(dataId) : nullptr) {
                SetSprite(imageCrnSlot, drop->IconImage);
                SetSprite(imageBgCrn, drop->BackgroundImage);
            } else {
                Log::Error("UIRewardSlot: no valuable drop row " + std::to_string(dataId));
            }
            break;
        // Looks gold up by currency type, so dataId plays no part; a missing row is not logged.
        case DataType::PatrolGold:
            if (const CurrencyData* gold =
                    tables ? tables->Currency().GetByCurrencyType(CurrencyType::Gold) : nullptr) {
                SetSprite(imageCrnSlot, gold->IconImage);
                SetSprite(imageBgCrn, gold->BackgroundImage);
            }
            Show(imageBgCrn ? &imageBgCrn->gameObject() : nullptr, true);
            break;
        case DataType::Energy:
            SetSprite(imageCrnSlot, "Icon_energy");
            Show(imageBgCrn ? &imageBgCrn->gameObject() : nullptr, false);
            break;
        // An unlisted type keeps the frame's earlier icon and still gets its count.
        default:
            break;
    }
    if (textCrnCount) {
        std::string count = "x";
        count += base::FormatGrouped(amount);
        textCrnCount->text = std::move(count);
    }
}

void UIRewardSlot::SetTiers(const GearGradeData& grade) {
    if (geartiers.empty())
        return;
    // "Elite2" gives 2: pips 0 and 1 are shown and pip 2 is hidden. A name without digits hides
    // them all, and a number above the pip count shows them all.
    const int tiers = TierCount(EnumName(grade.GearGradeType));
    for (int i = 0; i < static_cast<int>(geartiers.size()); ++i)
        Show(geartiers[i], i < tiers);
}

// Without a parent the tooltip hangs under the slot itself. The callback is used for gear and
// buddy only; other types open a tooltip from RewardTooltips.
void UIRewardSlot::ActiveTooltip(platform::Transform* parent, std::function<void()> callback) {
    activeTooltip = true;
    tooltipParent = parent ? parent : &transform();
    clickCallback = std::move(callback);
}

void UIRewardSlot::OnClickSlot() {
    if (!activeTooltip)
        return;
    // Taken at the time of the tap, so the tooltip appears where the slot is now, even if it has
    // moved since Build.
    const platform::Vector3 position = transform().Position();
    LocalizeManager& texts = LocalizeManager::Instance();
    const DataManager* tables = Tables();
    switch (dataType) {
        // Gear and buddy have no tooltip here; without a callback the tap does nothing.
        case DataType::Gear:
        case DataType::Buddy:
            if (clickCallback)
                clickCallback();
            return;
        // A missing row means no tooltip at all, whereas a missing currency row below still opens
        // one with empty texts.
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop = tables ? tables->ValuableDrop().GetByDataId(dataId) : nullptr)
                RewardTooltips::ShowValuableDropTooltip(*drop, position, tooltipParent);
            return;
        case DataType::AccountExp:
            RewardTooltips::ShowTooltip(texts.GetText("SinglePlayCurrencyTooltip_ExpName"),
                                        texts.GetText("SinglePlayCurrencyTooltip_ExpDesc"), position,
                                        tooltipParent);
            return;
        case DataType::Currency: {
            const CurrencyData* currency = tables ? tables->Currency().GetByDataId(dataId) : nullptr;
            RewardTooltips::ShowTooltip(currency ? texts.GetText(currency->DisplayName) : std::string(),
                                        currency ? texts.GetText(currency->Description) : std::string(),
                                        position, tooltipParent);
            return;
        }
        // The stored amount goes to both texts as an argument, unlike the fixed texts of
        // AccountExp.
        case DataType::PatrolGold:
            RewardTooltips::ShowTooltip(texts.GetText("PatrolGoldName", amount),
                                        texts.GetText("PatrolGoldDesc", amount), position, tooltipParent);
            return;
        // Types without a text of their own, Energy among them, open an empty tooltip.
        default:
            RewardTooltips::ShowTooltip("", "", position, tooltipParent);
            return;
    }
}

}  // namespace tqv
