/*
 * Puts one drop's picture and its localized name and description into the tooltip, skipping a
 * widget that the template left unset.
 */
#include "screens/common/UIValuableDropTooltip.h"

#include "framework/LocalizeManager.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace tqv {

void UIValuableDropTooltip::Build(const ValuableDropData& drop) {
    LocalizeManager& texts = LocalizeManager::Instance();
    if (imageTooltip)
        imageTooltip->spriteName = drop.IconImage;
    if (textName)
        textName->text = texts.GetText(drop.DisplayName);
    if (textDesc)
        textDesc->text = texts.GetText(drop.Description);
}

}  // namespace tqv
