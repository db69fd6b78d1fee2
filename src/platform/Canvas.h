#pragma once
// Root of a screen's widget tree; the window draws canvases in sorting order.
#include "platform/Component.h"

namespace platform {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace platform
