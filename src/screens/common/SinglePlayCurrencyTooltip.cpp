/*
 * Fills a tooltip's two texts, either as given or from a currency row's localisation keys.
 */
#include "screens/common/SinglePlayCurrencyTooltip.h"

#include "framework/LocalizeManager.h"
#include "platform/Text.h"

namespace tqv {

void SinglePlayCurrencyTooltip::Build(const std::string& name, const std::string& desc) {
    if (textName)
        textName->text = name;
    if (textDesc)
        textDesc->text = desc;
}

// Resolves both keys, then hands the finished texts to the other overload.
void SinglePlayCurrencyTooltip::Build(const CurrencyData& currency) {
    LocalizeManager& texts = LocalizeManager::Instance();
    Build(texts.GetText(currency.DisplayName), texts.GetText(currency.Description));
}

}  // namespace tqv
