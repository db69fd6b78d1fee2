#pragma once
// The next chapter first-clear goal still to be claimed, between the goal before it and the goal
// after it, with its rewards and a get button once it is reached. Goals are claimed one after
// another, three per chapter: a survival time goal is reached by the chapter's best time, any other
// goal by clearing the chapter.
#include <vector>

#include "account/links/IChapterRewardPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class ChapterRewardSlot;
class UIRewardSlot;
struct ChapterFirstRewardData;

class ChapterRewardPopup : public UIBase, public IChapterRewardPopup {
public:
    static constexpr int kGoalsPerChapter = 3;

    // Set in the template.
    platform::Text* textAchieveName = nullptr;
    std::vector<ChapterRewardSlot*> chapterRewardSlots;
    platform::Transform* rewardSlotContainer = nullptr;
    platform::Text* textAchieveDesc = nullptr;
    platform::GameObject* btnGet = nullptr;

    // IChapterRewardPopup
    void Refresh() override;

    // The id of the goal indexSub places from the current one; 0 past the chapters.
    int GetRewardId(int indexSub) const;
    // The short text of a goal; empty for no goal.
    std::string GetAchieceText(int id) const;
    void OnClickGet();
    void OnClickClose();

    void OnOpen() override;
    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    // Whether the goal is reached.
    bool ChooseGoal();
    void BuildGoalSlots(bool achieved);
    void BuildGoalTexts(const ChapterFirstRewardData* goal);
    void BuildRewards(const ChapterFirstRewardData* goal);

    std::vector<UIRewardSlot*> rewardSlots;
    int chapter = 0;
    int rewardId = 0;
    int rewardIndex = 0;
};

}  // namespace tqv
