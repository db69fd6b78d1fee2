/*
 * Looks a sprite up by scanning the list in order, stepping over null entries.
 */
#include "platform/SpriteAtlas.h"

#include "platform/Sprite.h"

namespace platform {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& sprite : sprites)
        if (sprite && sprite->Name() == name)
            return sprite;
    return nullptr;
}

}  // namespace platform
