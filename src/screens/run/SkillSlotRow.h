#pragma once
// The owned-skill slots of a screen: one base slot, skillAttackMaxCount - 1 attack slots and
// skillPassiveMaxCount passive slots, made from the template "UISinglePlaySkillSlot", all empty.
#include <vector>

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayer;
class UISinglePlaySkillSlot;

struct SkillSlotRow {
    UISinglePlaySkillSlot* base = nullptr;
    std::vector<UISinglePlaySkillSlot*> attacks;
    std::vector<UISinglePlaySkillSlot*> passives;

    // Counts from the character; none of a root makes no slot there.
    static SkillSlotRow Make(const SinglePlayer* player, platform::Transform* baseRoot,
                             platform::Transform* attackRoot, platform::Transform* passiveRoot);
};

}  // namespace tqv
