/*
 * Fills the label on enable by looking its trimmed key up in the localisation manager, which is
 * initialised first if nothing has done so yet.
 */
#include "screens/widgets/LocalizedText.h"

#include <string_view>

#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tqv {
namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Empty or all-blank text ends here; past this point a last non-blank character surely exists.
    // For " ab " first is 1, last is 2, and the length is 2.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

}  // namespace

platform::Text* LocalizedText::GetTextComp() const {
    return gameObject().GetComponent<platform::Text>();
}

void LocalizedText::OnEnable() {
    LocalizeManager& texts = LocalizeManager::Instance();
    if (!texts.Initialized())
        texts.Initialize();
    if (platform::Text* text = GetTextComp())
        text->text = Trimmed(texts.GetText(Trimmed(id)));
}

}  // namespace tqv
