#pragma once
// One effect of a gear type, as the gear screens list them: its kind and its values.
#include <vector>

#include "data/SkillEffectType.h"

namespace tqv {

struct SinglePlaySkillEffect {
    SkillEffectType skillEffectType = SkillEffectType::None;
    std::vector<float> skillEffectValue;
};

}  // namespace tqv
