#include "screens/run/SinglePlaySlotMachineResultSlot.h"

#include <algorithm>

#include "battle/Skill.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "screens/run/OwnedSkills.h"
#include "screens/run/SkillTypeNames.h"

namespace tqv {
namespace {

void SetShown(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

std::string LevelDescription(int skillId, int level) {
    const DataManager* tables = DataManager::Instance();
    const SkillLevelData* row = tables ? tables->SkillLevel().GetLevelData(skillId, level) : nullptr;
    return row ? LocalizeManager::Instance().GetText(row->Description) : std::string();
}

std::shared_ptr<platform::Sprite> SkillSprite(const SkillData& skill) {
    return AssetManager::Instance().GetSpriteAssetInAtlas(skill.Image, AssetKey::ImageKey);
}

}  // namespace

void SinglePlaySlotMachineResultSlot::Build(SinglePlayer* player, PlayManager* playManager) {
    singlePlayer = player;
    singlePlayManager = playManager;
}

void SinglePlaySlotMachineResultSlot::SetSkill(const SkillData& skillData, int addLevel) {
    LocalizeManager& texts = LocalizeManager::Instance();
    if (skillData.SkillType == skilltype::kEtc) {
        if (textName)
            textName->text = texts.GetText(skillData.SkillName);
        if (textDesc)
            textDesc->text = LevelDescription(skillData.Id, 1);
        SetSkillType(skilltype::kEtc);
        SetLevel(0);
    } else {
        level = OwnedSkillLevel(singlePlayer, skillData.Id) + addLevel;
        if (level > skillData.MaxLevel)
            return;
        if (textName)
            textName->text = texts.GetText(skillData.SkillName);
        if (textDesc)
            textDesc->text = LevelDescription(skillData.Id, level);
        const std::string type = skilltype::DisplayType(skillData);
        SetSkillType(type);
        if (type == skilltype::kBreakThrough)
            SetShown(goBTLevel, true);
        else
            SetLevel(level);
    }
    if (imgSkill)
        imgSkill->SetSprite(SkillSprite(skillData).get());
    combSprites_ = GetCombSprites(skillData);
    SetShown(goBTComb, !combSprites_.empty());
    for (std::size_t i = 0; i < imgBTComb.size(); ++i) {
        if (!imgBTComb[i])
            continue;
        const bool shown = i < combSprites_.size();
        if (shown)
            imgBTComb[i]->SetSprite(combSprites_[i].get());
        imgBTComb[i]->gameObject().SetActive(shown);
    }
}

void SinglePlaySlotMachineResultSlot::SetSkillType(const std::string& type) {
    const bool etc = type == skilltype::kEtc;
    const bool attack = type == skilltype::kAttack;
    const bool passive = type == skilltype::kPassive;
    const bool bt = type == skilltype::kBreakThrough;
    if (!etc && !attack && !passive && !bt)
        return;
    SetShown(goAttackType, attack);
    SetShown(goPassiveType, passive);
    SetShown(goBTType, bt);
    SetShown(goETCType, etc);
    SetShown(goGridSkilllevel, attack || passive);
    SetShown(goGridBTSkillLevel, bt);
}

void SinglePlaySlotMachineResultSlot::SetLevel(int newLevel) {
    for (platform::GameObject* pip : goLevels)
        SetShown(pip, false);
    if (newLevel < 1)
        return;
    const int pips = static_cast<int>(goLevels.size());
    for (int k = 0; k < newLevel - 1 && 2 * k < pips; ++k)
        SetShown(goLevels[2 * k], true);
    if (2 * (newLevel - 1) + 1 < pips)
        SetShown(goLevels[2 * (newLevel - 1) + 1], true);
}

std::vector<std::shared_ptr<platform::Sprite>> SinglePlaySlotMachineResultSlot::GetCombSprites(
    const SkillData& skillData) const {
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    const SkillData* breakThrough = Skill::GetBreakThroughSkill(skillData);
    if (!breakThrough)
        return sprites;
    std::vector<int> others = breakThrough->PreSkills;
    if (const auto self = std::find(others.begin(), others.end(), skillData.Id); self != others.end())
        others.erase(self);
    for (const int id : others)
        if (const SkillData* other = Skill::Find(id))
            sprites.push_back(SkillSprite(*other));
    return sprites;
}

}  // namespace tqv
