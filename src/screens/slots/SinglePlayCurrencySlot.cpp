/*
 * Fills one icon-and-count slot from several kinds of reward and answers taps with a matching
 * tooltip. Every Build overload, BuildExp and BuildPatrolGold goes through Reset first, then sets
 * its own pictures and, where there is one, keeps a copy of the table row. OnClickSlot later picks
 * the tooltip from the kept type and row. Since Reset also drops the tooltip parent, ActiveTooltip
 * has to be called after each build, not before.
 */
#include "screens/slots/SinglePlayCurrencySlot.h"

#include "base/InvariantFormat.h"
#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "screens/common/RewardTooltips.h"

namespace tqv {
namespace {

void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

}  // namespace

// Clears both kept rows so a reused slot can't explain its previous content, and blanks the
// pictures. The count is written here, which is why the builders never touch it.
void SinglePlayCurrencySlot::Reset(SlotType type, std::int64_t amount) {
    slotType = type;
    singlePlayCurrencyData.reset();
    valuableDropData.reset();
    tooltipParent = nullptr;
    SetSprite(imageSlot, "");
    SetBackground("");
    if (textCount) {
        std::string count = "x";
        count += base::FormatGrouped(amount);
        textCount->text = std::move(count);
    }
}

void SinglePlayCurrencySlot::SetBackground(const std::string& sprite) {
    if (!bgImage)
        return;
    bgImage->spriteName = sprite;
    // The object itself is switched off, not just its sprite cleared, so a later build has to
    // switch it on again.
    bgImage->gameObject().SetActive(!sprite.empty());
}

void SinglePlayCurrencySlot::Build(const PlayerCurrency& currency) {
    if (const CurrencyData* data = currency.Data()) {
        Build(*data, currency.Amount());
        return;
    }
    Log::Error("SinglePlayCurrencySlot: " + std::string(EnumName(currency.GetRecord().CurrencyType)) +
               " is not in the currency table");
    // No row is kept, so even with a tooltip parent a tap on this slot shows nothing.
    Reset(SlotType::crn, currency.Amount());
}

void SinglePlayCurrencySlot::Build(const CurrencyData& currencyData, std::int64_t amount) {
    Reset(SlotType::crn, amount);
    singlePlayCurrencyData = currencyData;
    SetSprite(imageSlot, currencyData.IconImage);
    SetBackground(currencyData.BackgroundImage);
}

void SinglePlayCurrencySlot::BuildExp(std::int64_t amount) {
    Reset(SlotType::exp, amount);
    SetSprite(imageSlot, "Icon_exp");
}

void SinglePlayCurrencySlot::Build(const ValuableDropData& dropData, std::int64_t amount) {
    Reset(SlotType::valuableDrop, amount);
    valuableDropData = dropData;
    SetSprite(imageSlot, dropData.IconImage);
    SetBackground(dropData.BackgroundImage);
}

void SinglePlayCurrencySlot::BuildPatrolGold(const std::string& imageKey, const std::string& bgImageKey,
                                             std::int64_t amount) {
    Reset(SlotType::patrolGold, amount);
    SetSprite(imageSlot, imageKey);
    SetSprite(bgImage, bgImageKey);
    // Reset has just hidden the background object, so it must be switched on again. This is done
    // whatever bgImageKey holds, unlike in SetBackground.
    if (bgImage)
        bgImage->gameObject().SetActive(true);
}

void SinglePlayCurrencySlot::ActiveTooltip(platform::Transform* parent) {
    // A null parent falls back to the slot's own transform, so tooltipParent is null only while
    // taps are off.
    tooltipParent = parent ? parent : &transform();
}

void SinglePlayCurrencySlot::OnClickSlot() {
    if (!tooltipParent)
        return;
    const platform::Vector3 position = transform().Position();
    LocalizeManager& texts = LocalizeManager::Instance();
    switch (slotType) {
        case SlotType::valuableDrop:
            if (valuableDropData)
                RewardTooltips::ShowValuableDropTooltip(*valuableDropData, position, tooltipParent);
            return;
        case SlotType::exp:
            RewardTooltips::ShowTooltip(texts.GetText("SinglePlayCurrencyTooltip_ExpName"),
                                        texts.GetText("SinglePlayCurrencyTooltip_ExpDesc"), position,
                                        tooltipParent);
            return;
        case SlotType::crn:
            if (singlePlayCurrencyData)
                RewardTooltips::ShowTooltip(texts.GetText(singlePlayCurrencyData->DisplayName),
                                            texts.GetText(singlePlayCurrencyData->Description), position,
                                            tooltipParent);
            return;
        // Patrol gold has no tooltip, even after ActiveTooltip.
        case SlotType::patrolGold:
            return;
    }
}

}  // namespace tqv
