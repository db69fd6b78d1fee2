/*
 * Gives a named sound its length in seconds, and holds no samples.
 */
#pragma once
#include <string>

#include "platform/Object.h"

namespace platform {

class AudioClip : public Object {
public:
    AudioClip(std::string name, float length) : Object(std::move(name)), length(length) {}
    float length;  // seconds
};

}  // namespace platform
