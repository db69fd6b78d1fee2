#pragma once
// A pooled particle effect that returns itself to the pool under its name after its duration.
#include <string>

#include "platform/Component.h"

namespace tqv {

class AtkEffect : public platform::Component {
public:
    void Init(const std::string& objName, float duration);
    void Play();
};

}  // namespace tqv
