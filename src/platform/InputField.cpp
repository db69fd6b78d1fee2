#include "platform/InputField.h"

namespace platform {

void InputField::SetText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    onValueChanged.Invoke(text_);
}

void InputField::Submit(const std::string& text) {
    SetText(text);
    std::string ended = text_;  // a listener may change the text while it runs
    onEndEdit.Invoke(ended);
}

}  // namespace platform
