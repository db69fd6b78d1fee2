/*
 * Switches a slot between its empty and filled look and writes a skill's details into it. SetSkill
 * is the main entry: it falls back to Build without a skill or its data, otherwise it fills
 * picture and name and passes on to SetLevel and SetSkillType. The slot keeps no skill pointer, so
 * a later level change shows only after another SetSkill.
 */
#include "screens/run/UISinglePlaySkillSlot.h"

#include "battle/PlayerSkill.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/run/SkillTypeNames.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::Show;

// Swaps the two looks only; picture, name and pips keep their old values until the next SetSkill
// overwrites them.
void UISinglePlaySkillSlot::Build() {
    Show(goSlotEnable, false);
    Show(goSlotDisable, true);
}

void UISinglePlaySkillSlot::SetSkill(const PlayerSkill* skill) {
    if (!skill || !skill->skillData) {
        Build();
        return;
    }
    const SkillData& data = *skill->skillData;
    Show(goSlotEnable, true);
    Show(goSlotDisable, false);
    if (imgSkill)
        imgSkill->spriteName = data.Image;
    if (textSkillName)
        textSkillName->text = LocalizeManager::Instance().GetText(data.SkillName);
    SetLevel(skill->level);
    const std::string type = skilltype::DisplayType(data);
    SetSkillType(type);
    if (type == skilltype::kBreakThrough)
        return;
    SetLevel(skill->level);
}

void UISinglePlaySkillSlot::SetLevel(int level) {
    // Each pip is set both ways, so a reused slot loses its old ones. Level 3 lights pips 0 to 2,
    // a level above the pip count lights them all, and 0 lights none.
    for (int i = 0; i < static_cast<int>(goLevels.size()); ++i)
        Show(goLevels[i], i < level);
}

void UISinglePlaySkillSlot::SetSkillType(const std::string& type) {
    const bool attack = type == skilltype::kAttack || type == skilltype::kBaseAttack;
    const bool passive = type == skilltype::kPassive;
    const bool bt = type == skilltype::kBreakThrough;
    if (!attack && !passive && !bt)
        return;
    Show(goAttackType, attack);
    Show(goPassiveType, passive);
    Show(goBTType, bt);
    Show(goGridSkilllevel, !bt);
    Show(goGridBTSkillLevel, bt);
}

}  // namespace tqv
