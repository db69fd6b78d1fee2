#pragma once
// The bytes of a data file shipped with the game (a table, a localisation document).
#include <string>

#include "platform/Object.h"

namespace platform {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& Bytes() const { return bytes_; }
    const std::string& Text() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace platform
