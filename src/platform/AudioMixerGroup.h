#pragma once
#include <string>

namespace platform {

// A named output channel a source can be routed to.
struct AudioMixerGroup {
    std::string name;
};

}  // namespace platform
