/*
 * Writes the localized text of the template's key into the label on its own object at each
 * enabling.
 */
#include "screens/gear/LocalizedCaption.h"

#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tqv {

void LocalizedCaption::OnEnable() {
    if (auto* label = gameObject().GetComponent<platform::Text>())
        label->text = LocalizeManager::Instance().GetText(key);
}

}  // namespace tqv
