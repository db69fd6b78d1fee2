#pragma once
// A named set of sprites, looked up by sprite name.
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace platform {

class Sprite;

class SpriteAtlas : public Object {
public:
    using Object::Object;
    // The first sprite of that name; none when the atlas has none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace platform
