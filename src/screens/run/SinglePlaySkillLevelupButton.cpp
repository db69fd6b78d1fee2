/*
 * Drives one offer card from being filled to being handed back. Build binds the card to a skill
 * and draws it, a tap runs OnClickCallback and marks the level, and Update calls OnClose when the
 * delay has passed. The state between these steps is held in reserveClose, waitingClose and
 * closeTime, which ResetButton returns to a fresh offer, except for closeTime, which only counts
 * while waiting. The skill is kept by pointer, so its row must outlive the card's use of it.
 */
#include "screens/run/SinglePlaySkillLevelupButton.h"

#include <algorithm>

#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "screens/run/OwnedSkills.h"
#include "screens/run/SkillTypeNames.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {
namespace {

void PlaceEffectOn(platform::GameObject* effect, platform::GameObject* pip) {
    if (effect && pip)
        effect->transform().SetParent(&pip->transform(), false);
}

}  // namespace

void SinglePlaySkillLevelupButton::Build(SinglePlayer* player, PlayManager* playManager,
                                         const SkillData& skillData) {
    // The player and skill must be set before ResetButton, which draws the card from them.
    singlePlayer = player;
    singlePlayManager = playManager;
    singlePlaySkillData = &skillData;
    waitingClose = false;
    ResetButton();
    if (imgSkill)
        imgSkill->spriteName = skillData.Image;
    combSkillDatas = GetCombSkillDatas(skillData);
    widgets::Show(goBTComb, !combSkillDatas.empty());
    if (combSkillDatas.empty())
        return;
    const int count = static_cast<int>(combSkillDatas.size());
    // Walks the template's entries, not the partners: with two partners the third entry is hidden,
    // and with four the last one is not shown.
    for (int i = 0; i < static_cast<int>(imgBTComb.size()); ++i) {
        if (i < count && imgBTComb[i])
            imgBTComb[i]->spriteName = combSkillDatas[i]->Image;
        if (i < static_cast<int>(goBTCombs.size()))
            widgets::Show(goBTCombs[i], i < count);
    }
}

void SinglePlaySkillLevelupButton::ResetButton() {
    widgets::Show(selectedStartEffect, false);
    reserveClose = false;
    waitingClose = false;
    // Offers one level above the owned one: a skill owned at level 2 is drawn as level 3.
    if (singlePlaySkillData)
        ShowSkill(singlePlayer, *singlePlaySkillData, 1);
}

// Searches each skill row whose PreSkills contains this skill and collects the other ids of that
// list. For skill 3 and a row with PreSkills {3, 7}, the result is skill 7. Without the tables the
// result is empty.
std::vector<const SkillData*> SinglePlaySkillLevelupButton::GetCombSkillDatas(
    const SkillData& skillData) const {
    std::vector<const SkillData*> result;
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return result;
    const SkillData* baseSkill = OwnedBaseSkill(singlePlayer);
    for (const SkillData& row : tables->Skill().All()) {
        // A copy, because the skill's own id is erased from it and the table must stay unchanged.
        std::vector<int> others = row.PreSkills;
        const auto self = std::find(others.begin(), others.end(), skillData.Id);
        if (self == others.end())
            continue;
        others.erase(self);
        for (const int id : others) {
            const SkillData* other = tables->Skill().GetByDataId(id);
            if (!other)
                continue;
            // A base attack counts as a partner only if it is the one the player owns; with none
            // owned, all base attacks are left out.
            if (other->SkillType == skilltype::kBaseAttack && (!baseSkill || baseSkill->Id != other->Id))
                continue;
            if (std::find(result.begin(), result.end(), other) == result.end())
                result.push_back(other);
        }
    }
    return result;
}

// Redraws the pips as owned up to newLevel, using the even indexes of goLevels. For level 3 it
// shows 0, 2 and 4 and moves the effect to pip 4, where SetLevel had shown 0, 2 and 5. A level
// above the maximum changes nothing.
void SinglePlaySkillLevelupButton::SetSelectedLevel(int newLevel) {
    if (!singlePlaySkillData || newLevel > singlePlaySkillData->MaxLevel)
        return;
    if (singlePlaySkillData->MaxLevel == 1) {
        PlaceEffectOn(selectedStartEffect, goBTLevel);
    } else {
        currentLevel = newLevel;
        for (platform::GameObject* pip : goLevels)
            widgets::Show(pip, false);
        const int pips = static_cast<int>(goLevels.size());
        for (int k = 0; k <= newLevel - 1 && 2 * k < pips; ++k)
            widgets::Show(goLevels[2 * k], true);
        // The lower bound keeps the index from going negative at level 0, which has no pip to
        // mark.
        if (newLevel >= 1 && 2 * (newLevel - 1) < pips)
            PlaceEffectOn(selectedStartEffect, goLevels[2 * (newLevel - 1)]);
    }
    widgets::Show(selectedStartEffect, true);
}

// Passing false does not hide the card; it only skips the trigger. The place and the partner flags
// are updated either way.
void SinglePlaySkillLevelupButton::Show(bool isShow, int sibleingIdx) {
    if (isShow && ani)
        ani->SetTrigger("active");
    if (sibleingIdx != -1)
        transform().SetSiblingIndex(sibleingIdx);
    const std::vector<const SkillData*> owned = OwnedSkillDatas(singlePlayer);
    for (int i = 0; i < static_cast<int>(combSkillDatas.size()) && i < static_cast<int>(goBTCombs.size());
         ++i) {
        platform::GameObject* entry = goBTCombs[i];
        auto* entryAni = entry ? entry->GetComponent<platform::Animator>() : nullptr;
        // Compares row pointers, not ids, so both lists must point into the same skill table.
        if (entryAni)
            entryAni->SetBool("HaveBTSkill",
                              std::find(owned.begin(), owned.end(), combSkillDatas[i]) != owned.end());
    }
}

void SinglePlaySkillLevelupButton::OnClick() {
    // After ReserveClose the card ignores taps until ResetButton. The same log text is printed for
    // a missing player and a reserved card.
    if (reserveClose || !singlePlayer || singlePlayer->isDie) {
        Log::Print("Player Die!!");
        return;
    }
    if (OnClickCallback)
        OnClickCallback(this);
    SetSelectedLevel(currentLevel);
    // Unscaled time keeps running while the game's time scale is zero, so the delay also ends
    // during a pause.
    closeTime = platform::Time::UnscaledTime() + kCloseDelay;
    waitingClose = true;
}

void SinglePlaySkillLevelupButton::Update() {
    if (!waitingClose || platform::Time::UnscaledTime() < closeTime)
        return;
    // Cleared before the callback so that one tap closes once. OnClose comes last because it may
    // rebuild the card for another offer.
    waitingClose = false;
    if (OnClose)
        OnClose(this);
}

}  // namespace tqv
