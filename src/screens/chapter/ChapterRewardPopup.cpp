/*
 * Finds the first chapter goal still to be claimed and draws it between its neighbours, with its
 * texts and rewards. Refresh drives everything: ChooseGoal sets chapter, rewardId and rewardIndex,
 * and the Build methods and the claim request read them. The neighbours are worked out from those
 * three values by GetRewardId, which crosses into the chapter before or after when needed. A goal
 * id without a table row gives no texts and no rewards.
 */
#include "screens/chapter/ChapterRewardPopup.h"

#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerChapterFirstReward.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "screens/chapter/ChapterRewardSlot.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIRewardSlot.h"

namespace tqv {
namespace {

const DataManager& Tables() {
    return *DataManager::Instance();
}

// The chapter's goals in table order; none for a chapter without a row.
std::vector<const ChapterFirstRewardData*> GoalsOf(int chapter) {
    const ChapterData* data = Tables().Chapter().GetByChapter(chapter);
    if (!data)
        return {};
    return Tables().ChapterFirstReward().GetAllByGroupId(data->ChapterFirstRewardGroupId);
}

int FirstGoalId(int chapter) {
    const auto goals = GoalsOf(chapter);
    return goals.empty() ? 0 : goals.front()->Id;
}

int LastGoalId(int chapter) {
    const auto goals = GoalsOf(chapter);
    return goals.empty() ? 0 : goals.back()->Id;
}

// The pattern must contain "{0}": without it find returns npos and replace throws
// std::out_of_range.
std::string TypeKey(const char* pattern, ChapterFirstRewardType type) {
    std::string key = pattern;
    key.replace(key.find("{0}"), 3, EnumName(type));
    return key;
}

// A whole number of minutes: rewardValue / 60, rounded down.
int Minutes(const ChapterFirstRewardData& goal) {
    return goal.RewardValue / 60;
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

}  // namespace

void ChapterRewardPopup::OnOpen() {
    UIBase::OnOpen();
    Refresh();
}

// Takes the first field, in the order of Values(), with fewer than three claims, and leaves its
// goal in chapter, rewardId and rewardIndex. The result tells only whether that goal is reached.
bool ChapterRewardPopup::ChooseGoal() {
    const MyPlayerClearFieldComponent& fields = *MyPlayer::Instance().ClearField();
    // These defaults stand when no field has a claim left: the first goal of the last playable
    // chapter, or of chapter 1, shown as not reached.
    const ChapterData* last = fields.GetLastPlayable();
    chapter = last ? last->Chapter : 1;
    rewardId = FirstGoalId(chapter);
    rewardIndex = 0;
    for (const PlayerClearField* field : fields.Values()) {
        const auto& claimed = field->FirstRewardDataIds();
        if (claimed.size() >= kGoalsPerChapter)
            continue;
        const ChapterData* data = Tables().Chapter().GetByDataId(field->DataId());
        if (!data) {
            Log::Error("ChapterRewardPopup: no chapter row", field->DataId());
            continue;
        }
        chapter = data->Chapter;
        // Relies on claims being listed in order and on a chapter's goal ids being consecutive.
        // With 4 and 5 claimed, rewardId becomes 6 and rewardIndex 2; with none claimed, the
        // chapter's first goal is taken at index 0.
        rewardId = claimed.empty() ? FirstGoalId(chapter) : claimed.back() + 1;
        rewardIndex = static_cast<int>(claimed.size());
        const ChapterFirstRewardData* goal = Tables().ChapterFirstReward().GetByDataId(rewardId);
        if (!goal) {
            Log::Error("ChapterRewardPopup: no first-clear goal", rewardId);
            return false;
        }
        // RewardValue is in seconds and the best time in minutes. For a value of 300, a best of 5
        // minutes gives 300 and reaches the goal, while 4.5 gives 270 and does not. This kind of
        // goal does not ask for a clear.
        if (goal->ChapterFirstRewardType == ChapterFirstRewardType::EventTimeSecond)
            return field->BestMinutes() * 60 >= static_cast<float>(goal->RewardValue);
        return field->IsClear();
    }
    return false;
}

void ChapterRewardPopup::Refresh() {
    if (!DataManager::Instance())
        return;
    // Comes first, because the goal lookup and the slots below use the fields it sets.
    const bool achieved = ChooseGoal();
    const ChapterFirstRewardData* goal = Tables().ChapterFirstReward().GetByDataId(rewardId);
    BuildGoalSlots(achieved);
    BuildGoalTexts(goal);
    BuildRewards(goal);
    // The description and the get button exclude each other: one tells what is still to do, the
    // other appears once it is done.
    Show(textAchieveDesc ? &textAchieveDesc->gameObject() : nullptr, !achieved);
    Show(btnGet, achieved);
}

void ChapterRewardPopup::BuildGoalSlots(bool achieved) {
    if (chapterRewardSlots.size() < 3)
        return;
    // At phase 0 the goal before belongs to the previous chapter, and at phase 2 the goal after
    // belongs to the next. On the first goal of chapter 1 the left slot is given chapter 0, which
    // hides it if that chapter has no row.
    const int phase = rewardIndex % kGoalsPerChapter;
    if (ChapterRewardSlot* previous = chapterRewardSlots[0])
        previous->Build(phase == 0 ? chapter - 1 : chapter, GetAchieceText(GetRewardId(-1)), false);
    if (ChapterRewardSlot* current = chapterRewardSlots[1])
        current->Build(chapter, GetAchieceText(rewardId), !achieved);
    // The goal after is always covered, as it cannot be claimed before the current one.
    if (ChapterRewardSlot* next = chapterRewardSlots[2])
        next->Build(phase == 2 ? chapter + 1 : chapter, GetAchieceText(GetRewardId(1)), true);
}

void ChapterRewardPopup::BuildGoalTexts(const ChapterFirstRewardData* goal) {
    if (!goal)
        return;
    LocalizeManager& texts = LocalizeManager::Instance();
    const std::string name = TypeKey("ChapterRewardAchieveName_{0}", goal->ChapterFirstRewardType);
    const std::string desc = TypeKey("ChapterRewardAchieveDesc_{0}", goal->ChapterFirstRewardType);
    const bool timed = goal->ChapterFirstRewardType == ChapterFirstRewardType::EventTimeSecond;
    if (textAchieveName)
        textAchieveName->text = timed ? texts.GetText(name, Minutes(*goal)) : texts.GetText(name);
    if (textAchieveDesc)
        textAchieveDesc->text = timed ? texts.GetText(desc, Minutes(*goal)) : texts.GetText(desc);
}

void ChapterRewardPopup::BuildRewards(const ChapterFirstRewardData* goal) {
    // Slots are kept between refreshes, so all are hidden first and only those needed come back.
    // Going from three rewards to two leaves the third slot hidden, and copies are made only when
    // there are more rows than slots.
    for (UIRewardSlot* slot : rewardSlots)
        Show(&slot->gameObject(), false);
    if (!goal)
        return;
    const auto rows = Tables().Reward().GetAllByGroupId(goal->RewardGroupId);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= rewardSlots.size()) {
            UIRewardSlot* made = InstantiateTemplate<UIRewardSlot>("UIRewardSlot", rewardSlotContainer);
            if (!made)
                return;
            made->transform().SetLocalScale(platform::Vector3::One());
            rewardSlots.push_back(made);
        }
        rewardSlots[i]->Build(rows[i]->DataType, rows[i]->DataKey, rows[i]->Amount, false);
        Show(&rewardSlots[i]->gameObject(), true);
    }
}

// Meant for steps of -1 and 1. With rewardIndex 2 and rewardId 6, -1 gives k = 1 and id 5, while 1
// gives k = 3 and the first goal of the next chapter. Any step outside the chapter lands on the
// neighbour's nearest goal.
int ChapterRewardPopup::GetRewardId(int indexSub) const {
    const int k = rewardIndex + indexSub;
    if (k < 0)
        return LastGoalId(chapter - 1);
    if (k < kGoalsPerChapter)
        return rewardId + indexSub;
    return FirstGoalId(chapter + 1);
}

std::string ChapterRewardPopup::GetAchieceText(int id) const {
    const ChapterFirstRewardData* goal = Tables().ChapterFirstReward().GetByDataId(id);
    if (!goal)
        return {};
    const std::string key = TypeKey("ChapterRewardAchieve_{0}", goal->ChapterFirstRewardType);
    if (goal->ChapterFirstRewardType == ChapterFirstRewardType::EventTimeSecond)
        return LocalizeManager::Instance().GetText(key, Minutes(*goal));
    return LocalizeManager::Instance().GetText(key);
}

// Sends the goal chosen by the last Refresh and leaves the popup open; the shown goal changes only
// when Refresh runs again.
void ChapterRewardPopup::OnClickGet() {
    RequestPackets::PlayerChapterFirstReward request;
    request.Chapter = chapter;
    request.ChapterFirstRewardDataId = rewardId;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void ChapterRewardPopup::OnClickClose() {
    Close();
}

}  // namespace tqv
