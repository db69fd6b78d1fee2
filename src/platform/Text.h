#pragma once
// A label widget.
#include <string>

#include "platform/Graphic.h"

namespace platform {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
};

}  // namespace platform
