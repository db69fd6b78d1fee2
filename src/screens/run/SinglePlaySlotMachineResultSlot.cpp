/*
 * Fills one result card of the box draw. Build only stores the player, and SetSkill needs that
 * player to work out the level reached, so Build comes first. The shared card code draws texts and
 * pips, and this class adds the skill's picture and those of its break-through partners.
 */
#include "screens/run/SinglePlaySlotMachineResultSlot.h"

#include <algorithm>

#include "battle/Skill.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::Show;

namespace {

std::shared_ptr<platform::Sprite> SkillSprite(const SkillData& skill) {
    return AssetManager::Instance().GetSpriteAssetInAtlas(skill.Image, AssetKey::ImageKey);
}

}  // namespace

void SinglePlaySlotMachineResultSlot::Build(SinglePlayer* player, PlayManager* playManager) {
    singlePlayer = player;
    singlePlayManager = playManager;
}

// With level 1 owned and the same skill won twice, the two cards get addLevel 1 and 2 and show
// levels 2 and 3.
void SinglePlaySlotMachineResultSlot::SetSkill(const SkillData& skillData, int addLevel) {
    if (!ShowSkill(singlePlayer, skillData, addLevel))
        return;
    if (imgSkill)
        imgSkill->SetSprite(SkillSprite(skillData).get());
    // Held in a member so that the card shares ownership of the sprites, which the images receive
    // as raw pointers.
    combSprites_ = GetCombSprites(skillData);
    Show(goBTComb, !combSprites_.empty());
    for (std::size_t i = 0; i < imgBTComb.size(); ++i) {
        if (!imgBTComb[i])
            continue;
        const bool shown = i < combSprites_.size();
        if (shown)
            imgBTComb[i]->SetSprite(combSprites_[i].get());
        // Images beyond the number of partners are switched off, so none from an earlier draw
        // stays visible.
        imgBTComb[i]->gameObject().SetActive(shown);
    }
}

// Looks at a single break-through, unlike the level-up card, and does not filter base attacks. For
// PreSkills {3, 7} and skill 3 it returns the picture of skill 7. Ids without a row are skipped,
// and a skill without a break-through gives an empty list.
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
