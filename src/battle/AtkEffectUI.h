#pragma once
// A pooled screen-space effect pinned to a world point under the main camera; returns itself to
// the pool under its key after its duration.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tqv {

class AtkEffectUI : public platform::Component {
public:
    void Init(const std::string& key, const platform::Vector3& initPos, float duration);
};

}  // namespace tqv
