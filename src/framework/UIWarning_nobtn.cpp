/*
 * Fills the text label of a button-less popup.
 */
#include "framework/UIWarning_nobtn.h"

#include "platform/Text.h"

namespace tqv {

// Without a label in the template, the message is dropped.
void UIWarning_nobtn::SetText(const std::string& msg) {
    if (textMsg)
        textMsg->text = msg;
}

}  // namespace tqv
