#pragma once
// A rectangle of a texture with its pivot; the window draws it by name.
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {

class Texture;

class Sprite : public Object {
public:
    Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit)
        : Object(std::move(name)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
    std::shared_ptr<Texture> texture;
    // A new sprite over the texture, named after it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit);
};

}  // namespace platform
