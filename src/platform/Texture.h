/*
 * Carries a texture's name, width and height, and holds no image data itself.
 */
#pragma once
#include <string>

#include "platform/Object.h"

namespace platform {

class Texture : public Object {
public:
    Texture(std::string name, int width, int height)
        : Object(std::move(name)), width(width), height(height) {}
    int width, height;
};

}  // namespace platform
