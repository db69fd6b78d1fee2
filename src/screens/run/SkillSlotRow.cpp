/*
 * Makes the empty skill slots of a screen, with the counts read from the character. Make runs
 * MakeSlot per slot, which skips a missing root or a failed template, so the lists hold no null
 * entries, though base may be null.
 */
#include "screens/run/SkillSlotRow.h"

#include "battle/SinglePlayer.h"
#include "screens/common/TemplateCopy.h"
#include "screens/run/UISinglePlaySkillSlot.h"

namespace tqv {
namespace {

constexpr const char* kSlotTemplate = "UISinglePlaySkillSlot";

UISinglePlaySkillSlot* MakeSlot(platform::Transform* parent) {
    if (!parent)
        return nullptr;
    auto* slot = InstantiateTemplate<UISinglePlaySkillSlot>(kSlotTemplate, parent);
    if (slot)
        slot->Build();
    return slot;
}

}  // namespace

SkillSlotRow SkillSlotRow::Make(const SinglePlayer* player, platform::Transform* baseRoot,
                                platform::Transform* attackRoot, platform::Transform* passiveRoot) {
    SkillSlotRow row;
    // Without a character there are no counts to go by, so the row stays wholly empty, base slot
    // included.
    if (!player)
        return row;
    row.base = MakeSlot(baseRoot);
    // The base slot counts as one of the attack slots.
    for (int i = 0; i < player->skillAttackMaxCount - 1; ++i)
        if (auto* slot = MakeSlot(attackRoot))
            row.attacks.push_back(slot);
    for (int i = 0; i < player->skillPassiveMaxCount; ++i)
        if (auto* slot = MakeSlot(passiveRoot))
            row.passives.push_back(slot);
    return row;
}

}  // namespace tqv
