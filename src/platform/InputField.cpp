#include "platform/InputField.h"

namespace platform {

void InputField::SetText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    stars_.clear();
    for (unsigned char byte : text_)
        if ((byte & 0xC0) != 0x80)  // one per UTF-8 lead byte
            stars_ += '*';
    onValueChanged.Invoke(text_);
}

void InputField::Submit(const std::string& text) {
    SetText(text);
    std::string ended = text_;  // a listener may change the text while it runs
    onEndEdit.Invoke(ended);
}

}  // namespace platform
