/*
 * Keeps the sprite pointer and the drawn name in step, copying the name at assignment.
 */
#include "platform/Image.h"

#include "platform/Sprite.h"

namespace platform {

void Image::SetSprite(Sprite* s) {
    sprite = s;
    spriteName = s ? s->Name() : std::string();
}

}  // namespace platform
