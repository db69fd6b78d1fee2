#pragma once
// Setters for the parts a template sets on its component; a part the template leaves out is
// passed over.
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace tqv::widgets {

inline void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

inline void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

inline void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

}  // namespace tqv::widgets
