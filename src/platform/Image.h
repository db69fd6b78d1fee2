#pragma once
// A sprite (or plain rectangle) widget.
#include <string>

#include "platform/Graphic.h"

namespace platform {

class Sprite;

class Image : public Graphic {
public:
    std::string spriteName;    // what the window draws; empty draws a plain rectangle
    Sprite* sprite = nullptr;  // the sprite asset when one was assigned
    float fillAmount = 1;
    // Assigns the sprite and draws it by its name; none clears both.
    void SetSprite(Sprite* s);
};

}  // namespace platform
