#pragma once
// Bound to animation events: plays a positional effect at its object.
#include <string>

#include "platform/Component.h"

namespace tqv {

class SoundHandler : public platform::Component {
public:
    void PlaySound(const std::string& key);
};

}  // namespace tqv
