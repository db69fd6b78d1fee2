/*
 * Builds a shared sprite over a texture; without one the name is empty.
 */
#include "platform/Sprite.h"

#include "platform/Texture.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    // The name must be read before the pointer is moved away.
    auto sprite =
        std::make_shared<Sprite>(texture ? texture->Name() : std::string(), rect, pivot, pixelsPerUnit);
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace platform
