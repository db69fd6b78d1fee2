#pragma once
// Where the new-content popup flies a content's icon: the name path of the content's button.
#include <string>

#include "data/ContentType.h"

namespace tqv {

struct ContentTarget {
    ContentType contentType = ContentType::None;
    std::string targetPos;
};

}  // namespace tqv
