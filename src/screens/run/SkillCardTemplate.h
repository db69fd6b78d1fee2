#pragma once
// Template parts of the skill cards and slots: the type marker and the card face, placed by a
// layout, from the picture down to the break-through level grid.
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace tqv {

class SkillCard;

// The most levels a skill of the table has; the pips of a card and a slot.
constexpr int kMaxSkillLevelPips = 6;

struct SkillCardLayout {
    platform::Vector2 pictureSize, picturePosition;
    platform::Vector2 nameSize, namePosition;
    platform::Vector2 descSize, descPosition;
    platform::Vector2 markerPosition;
    // The level grid and the break-through level grid share a place.
    platform::Vector2 gridSize, gridPosition;
    platform::Vector2 pipSize;
    float firstPipX = 0;
    float pipStep = 0;
};

// A labelled type marker ("goAttackType", ...).
platform::GameObject& AddSkillTypeMarker(platform::GameObject& parent, const std::string& name,
                                         platform::Vector2 position);

// The face under root, two hidden pips a level; the break-through grid is returned empty, for
// the card's own level mark.
platform::GameObject& AddSkillCardFace(platform::GameObject& root, SkillCard& card,
                                       const SkillCardLayout& layout);

}  // namespace tqv
