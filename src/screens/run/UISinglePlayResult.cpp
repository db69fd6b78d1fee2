/*
 * Shows how the run ended and reveals its rewards over time. OnCreated takes skills, title, kills
 * and chapter from PlayManager, while the caller supplies time, exp, best time and rewards through
 * the setters. SetTime must precede SetBestTime, and SetExp must precede SetReward, because the
 * later call reads the stored value. SetReward makes the first slot and should run before the
 * screen opens; OnOpen then starts the timer through MakeStart, and Update adds the remaining
 * slots one by one. A makeDelay of 0 makes all slots at once in SetReward instead.
 */
#include "screens/run/UISinglePlayResult.h"

#include <string>

#include "base/InvariantFormat.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"
#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIInGameRewardSlot.h"
#include "screens/run/RunControl.h"
#include "screens/run/SkillSlotRow.h"
#include "screens/run/SkillTypeNames.h"
#include "screens/run/UISinglePlaySkillSlot.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::Show;

namespace {

// Gives null when the tables are not loaded, so callers check the result before reading the
// chapter.
const ChapterData* RunChapter() {
    const DataManager* tables = DataManager::Instance();
    return tables ? tables->Chapter().GetByDataId(PlayManager::Instance().curChapter) : nullptr;
}

}  // namespace

void UISinglePlayResult::OnCreated() {
    const PlayManager& run = PlayManager::Instance();
    SkillSlotRow row = SkillSlotRow::Make(run.myPlayer, baseAttackRoot, attackRoot, passiveRoot);
    baseSlot_ = row.base;
    attackSlots_ = std::move(row.attacks);
    passiveSlots_ = std::move(row.passives);
    SetSkills();
    SetTitle();
    if (textKillScore)
        textKillScore->text = std::to_string(run.myPlayer ? run.myPlayer->GetTotalKillScore() : 0);
    if (textChapter) {
        const ChapterData* chapter = RunChapter();
        textChapter->text = chapter
                                ? LocalizeManager::Instance().GetText(chapter->DisplayName, chapter->Chapter)
                                : std::string();
    }
}

void UISinglePlayResult::OnOpen() {
    UIBase::OnOpen();
    MakeStart();
}

void UISinglePlayResult::SetSkills() {
    const SinglePlayer* player = PlayManager::Instance().myPlayer;
    if (!player)
        return;
    std::size_t attacks = 0;
    std::size_t passives = 0;
    // Same sorting as on the pause popup: own counts for attacks and passives, other types among
    // the passives, extra skills dropped. It runs once on freshly made slots, so nothing has to be
    // emptied afterwards.
    for (const PlayerSkill* skill : player->playerSkills) {
        if (!skill || !skill->skillData)
            continue;
        const std::string& type = skill->skillData->SkillType;
        if (type == skilltype::kBaseAttack) {
            if (baseSlot_)
                baseSlot_->SetSkill(skill);
        } else if (type == skilltype::kAttack) {
            if (attacks < attackSlots_.size())
                attackSlots_[attacks++]->SetSkill(skill);
        } else if (passives < passiveSlots_.size()) {
            passiveSlots_[passives++]->SetSkill(skill);
        }
    }
}

void UISinglePlayResult::SetTitle() {
    switch (PlayManager::Instance().endGameState) {
        case PlayManager::END_GAME_STATE::Die:
            Show(goTitleDie, true);
            Show(goTime, true);
            Show(goTitleClaer, false);
            Show(goClear, false);
            break;
        case PlayManager::END_GAME_STATE::Clear:
            Show(goTitleClaer, true);
            Show(goClear, true);
            Show(goTitleDie, false);
            Show(goTime, false);
            break;
        // No part is switched here, so titles and time keep the state the template gave them.
        case PlayManager::END_GAME_STATE::Exit:
            break;
    }
}

void UISinglePlayResult::SetTime(float seconds) {
    time = seconds;
    if (textTime)
        textTime->text = base::FormatMinutesSeconds(seconds);
}

// Only stores the value; the exp slot is made later from SetReward or Update.
void UISinglePlayResult::SetExp(int accountExp) {
    exp = accountExp;
}

void UISinglePlayResult::SetBestTime(float bestTime) {
    if (textPrevBestTime)
        textPrevBestTime->text = base::FormatMinutesSeconds(bestTime);
    // Compares with the time stored by SetTime. A tie counts, so a run that equals the best time
    // shows the mark too.
    Show(goBestTime, bestTime <= time);
}

void UISinglePlayResult::SetReward(const std::vector<ValuableDropResultDataRecord>& records) {
    rewards = records;
    curMakeDelay = 0;
    slotIdx = 0;
    const ChapterData* chapter = RunChapter();
    clearGold = chapter ? static_cast<int>(chapter->ClearGold) : 0;
    // A death earns half the chapter's clear gold, rounded down: 75 becomes 37.
    if (PlayManager::Instance().endGameState == PlayManager::END_GAME_STATE::Die)
        clearGold /= 2;
    // The clear gold has a slot of its own, so it is taken out of the gold record to avoid showing
    // it twice. With 100 clear gold and a record of 350, the slots read 100 and 250. Only the
    // first matching record is reduced, and only in this screen's copy.
    for (ValuableDropResultDataRecord& record : rewards) {
        if (record.DataType == DataType::Currency && record.DataId == 1) {
            record.RewardCount -= clearGold;
            break;
        }
    }
    // With a delay just one slot appears now: clear gold if there is some, otherwise exp. The
    // others wait for Update.
    if (makeDelay != 0) {
        if (clearGold != 0)
            MakeSlotClearGold(clearGold);
        else
            MakeSlotClearExp(exp);
        return;
    }
    // Without a delay MakeStart does nothing, so every slot has to be made here, in the same order
    // as the timed reveal: clear gold, exp, records.
    if (clearGold != 0)
        MakeSlotClearGold(clearGold);
    MakeSlotClearExp(exp);
    for (const ValuableDropResultDataRecord& record : rewards)
        MakeSlot(record);
}

void UISinglePlayResult::MakeStart() {
    if (makeDelay == 0)
        return;
    IsMakeStart = true;
    curMakeDelay = 0;
    // -1 means the exp slot is still due, because SetReward spent its first slot on clear gold.
    // With no clear gold the exp slot already exists and the reveal starts at record 0. SetReward
    // puts slotIdx back to 0, so calling it after this point would skip the exp slot.
    slotIdx = clearGold != 0 ? -1 : 0;
}

void UISinglePlayResult::Update() {
    if (!IsMakeStart)
        return;
    // With a delay of 0.5, clear gold and two records, gold is there from the start, exp comes
    // after about 0.5 seconds, the records after 1.0 and 1.5, and the reveal stops at 2.0. The
    // timer restarts from 0 after each slot, so time past the delay is dropped.
    curMakeDelay += platform::Time::DeltaTime();
    if (curMakeDelay < makeDelay)
        return;
    if (slotIdx == -1) {
        MakeSlotClearExp(exp);
        curMakeDelay = 0;
        slotIdx = 0;
    } else if (slotIdx < static_cast<int>(rewards.size())) {
        MakeSlot(rewards[slotIdx]);
        ++slotIdx;
        curMakeDelay = 0;
    } else {
        IsMakeStart = false;
    }
}

UIInGameRewardSlot* UISinglePlayResult::NewSlot() {
    return InstantiateTemplate<UIInGameRewardSlot>(kRewardSlotTemplate, rewardItemRoot);
}

void UISinglePlayResult::MakeSlotClearGold(int gold) {
    if (auto* slot = NewSlot())
        slot->Build(DataType::Currency, 1, gold, true);
}

void UISinglePlayResult::MakeSlotClearExp(int accountExp) {
    if (auto* slot = NewSlot())
        slot->Build(DataType::AccountExp, 0, accountExp, true);
}

void UISinglePlayResult::MakeSlot(const ValuableDropResultDataRecord& record) {
    // A gold record made up of clear gold alone drops to 0 in SetReward and gets no slot. In the
    // timed reveal it still uses up one delay.
    if (record.RewardCount == 0)
        return;
    if (auto* slot = NewSlot())
        slot->Build(record.DataType, record.DataId, record.RewardCount, false);
}

std::vector<UIInGameRewardSlot*> UISinglePlayResult::RewardSlots() const {
    std::vector<UIInGameRewardSlot*> slots;
    if (!rewardItemRoot)
        return slots;
    // Reads the container's children rather than a separate list, and passes over children that
    // are not reward slots.
    for (platform::Transform* child : rewardItemRoot->Children())
        if (auto* slot = child->gameObject().GetComponent<UIInGameRewardSlot>())
            slots.push_back(slot);
    return slots;
}

void UISinglePlayResult::OnClickExit() {
    RunControl::Current().ExitGame();
}

void UISinglePlayResult::OnClickRestart() {
    RunControl::Current().ExitGame();
}

}  // namespace tqv
