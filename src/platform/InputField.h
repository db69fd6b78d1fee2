#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/Selectable.h"

namespace platform {

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    const std::string& GetText() const { return text_; }
    // A secret's field shows one '*' per character in place of its text.
    bool masked = false;
    const std::string& DisplayText() const { return masked ? stars_ : text_; }
    void SetText(const std::string& text);  // notifies onValueChanged when changed
    // What a player's edit does: the new text, then onEndEdit with it.
    void Submit(const std::string& text);

private:
    std::string text_;
    std::string stars_;  // one per character of text_
};

}  // namespace platform
