/*
 * Draws the parts that the run's skill cards have in common. ShowSkill works out the level to
 * present, writes the texts and picks the type marker, and then chooses between the row of level
 * pips and the single break-through pip. Its result tells the caller whether the card was redrawn.
 */
#include "screens/run/SkillCard.h"

#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/run/OwnedSkills.h"
#include "screens/run/SkillTypeNames.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::Show;

namespace {

// Gives an empty text when the tables or the level's row are missing, which blanks the description
// instead of keeping an old one.
std::string LevelDescription(int skillId, int level) {
    const DataManager* tables = DataManager::Instance();
    const SkillLevelData* row = tables ? tables->SkillLevel().GetLevelData(skillId, level) : nullptr;
    return row ? LocalizeManager::Instance().GetText(row->Description) : std::string();
}

}  // namespace

bool SkillCard::ShowSkill(SinglePlayer* player, const SkillData& skillData, int addLevel) {
    LocalizeManager& texts = LocalizeManager::Instance();
    // Skills of this type have no level progress: the owned level and the maximum are not looked
    // at, the text is that of level 1 and no pip is shown.
    if (skillData.SkillType == skilltype::kEtc) {
        if (textName)
            textName->text = texts.GetText(skillData.SkillName);
        if (textDesc)
            textDesc->text = LevelDescription(skillData.Id, 1);
        SetSkillType(skilltype::kEtc);
        SetLevel(0);
        return true;
    }
    level = OwnedSkillLevel(player, skillData.Id) + addLevel;
    // Checked before any text is written, so a refused skill leaves the visible card as it was.
    // With 4 owned, 2 added and a maximum of 5, the level would be 6 and the result is false.
    if (level > skillData.MaxLevel)
        return false;
    if (textName)
        textName->text = texts.GetText(skillData.SkillName);
    if (textDesc)
        textDesc->text = LevelDescription(skillData.Id, level);
    const std::string type = skilltype::DisplayType(skillData);
    SetSkillType(type);
    if (type == skilltype::kBreakThrough)
        Show(goBTLevel, true);
    else
        SetLevel(level);
    return true;
}

void SkillCard::SetSkillType(const std::string& type) {
    const bool etc = type == skilltype::kEtc;
    const bool attack = type == skilltype::kAttack;
    const bool passive = type == skilltype::kPassive;
    const bool bt = type == skilltype::kBreakThrough;
    // An unknown type changes nothing, so the markers of the last known type stay.
    if (!etc && !attack && !passive && !bt)
        return;
    Show(goAttackType, attack);
    Show(goPassiveType, passive);
    Show(goBTType, bt);
    Show(goETCType, etc);
    Show(goGridSkilllevel, attack || passive);
    Show(goGridBTSkillLevel, bt);
}

// Each level has two neighbouring pips in goLevels: index 2k for an owned level and 2k + 1 for the
// offered one. Level 3 shows 0 and 2 as owned and 5 as offered; level 1 shows only pip 1. The
// comparisons with the pip count keep levels beyond the template's pips from reading past the
// list.
void SkillCard::SetLevel(int newLevel) {
    currentLevel = newLevel;
    for (platform::GameObject* pip : goLevels)
        Show(pip, false);
    if (newLevel < 1)
        return;
    const int pips = static_cast<int>(goLevels.size());
    for (int k = 0; k < newLevel - 1 && 2 * k < pips; ++k)
        Show(goLevels[2 * k], true);
    if (2 * (newLevel - 1) + 1 < pips)
        Show(goLevels[2 * (newLevel - 1) + 1], true);
}

}  // namespace tqv
