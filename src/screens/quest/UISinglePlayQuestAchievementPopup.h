#pragma once
// Daily quests, weekly quests and achievements in three tabs. Claimed quests give points toward
// the chests of the point gauge; achievements give their rewards directly. The claims' replies
// refresh it while it is open. It opens on the daily tab.
#include <vector>

#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class ScrollList;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class QuestPointRewardSlot;

class UISinglePlayQuestAchievementPopup : public UIBase, public ISinglePlayQuestAchievementPopup {
public:
    enum class PopupState { Daily = 0, Weekly = 1, Achievement = 2 };

    static constexpr const char* kQuestSlot = "SinglePlayQuestSlot";
    static constexpr const char* kAchievementSlot = "SinglePlayAchievementSlot";

    // Set in the template.
    PopupState popupState = PopupState::Daily;
    platform::Text* textTitle = nullptr;
    std::vector<platform::GameObject*> activeTabs;
    platform::GameObject* goRedDotDaily = nullptr;
    platform::GameObject* goRedDotWeekly = nullptr;
    platform::GameObject* goRedDotAchievement = nullptr;
    platform::GameObject* questView = nullptr;
    platform::Text* textPoint = nullptr;
    std::vector<QuestPointRewardSlot*> questPointRewardSlots;
    platform::Slider* questPointRewardGauge = nullptr;
    platform::Text* textRefreshInfo = nullptr;
    platform::ScrollList* questScroll = nullptr;
    platform::GameObject* achievementView = nullptr;
    platform::ScrollList* achievementScroll = nullptr;
    platform::Transform* tooltipContainer = nullptr;
    float rowHeight = 130;
    int visibleRows = 10;

    // ISinglePlayQuestAchievementPopup
    void Refresh() override;
    void RefreshRedDot() override;

    void OnClickDailyTab();
    void OnClickWeeklyTab();
    void OnClickAchievementTab();
    void OnClickClose();

    void Open() override;
    void OnCreated() override;
    void OnDestroyed() override {}

private:
    void SelectTab(PopupState state);
    void RefreshQuests();
    platform::GameObject* GetObject(platform::Transform& content, const char* slotName);
    void ProvideData(platform::GameObject& slot, int idx);
};

}  // namespace tqv
