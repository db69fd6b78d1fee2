#pragma once
// The newbie weekly quest: one day tab at a time with its modules, the points gathered toward the
// chests of the point gauge, and the time left. Days after the open day show locked, yet can be
// looked at. It opens on day 1.
#include <vector>

#include "account/links/INewbieWeeklyQuestPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class ScrollList;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class PlayerPeriodPointQuest;
class PlayerPeriodPointQuestModule;
class UINewbieWeeklyQuestPointSlot;

class UINewbieWeeklyQuestPopup : public UIBase, public INewbieWeeklyQuestPopup {
public:
    static constexpr const char* kModuleSlot = "UINewbieWeeklyQuestSlot";

    // Set in the template; the tab arrays hold one object per day, day d at index d - 1.
    std::vector<platform::GameObject*> selectedTabs;
    std::vector<platform::GameObject*> deselectedTabs;
    std::vector<platform::GameObject*> lockedTabs;
    std::vector<platform::GameObject*> tabReddots;
    int curSelectTab = 0;
    platform::Text* textPoint = nullptr;
    std::vector<UINewbieWeeklyQuestPointSlot*> questPointSlots;
    platform::Slider* questPointRewardGauge = nullptr;
    platform::Text* textRefreshInfo = nullptr;
    platform::ScrollList* questScroll = nullptr;
    platform::Transform* tooltipContainer = nullptr;
    float rowHeight = 130;
    int visibleRows = 6;

    // INewbieWeeklyQuestPopup
    void Refresh() override;
    void RefreshRedDot() override;

    void SetTextTime();
    void OnClickTab(int idx);
    void OnClickClose();

    void Open() override;
    void OnCreated() override;
    void OnDestroyed() override {}
    void Update() override;

private:
    static const PlayerPeriodPointQuest* Quest();
    void RefreshPointSlots(const PlayerPeriodPointQuest& quest);
    void RefreshTabs(const PlayerPeriodPointQuest& quest);
    platform::GameObject* GetObject(platform::Transform& content);
    void ProvideData(platform::GameObject& slot, int idx);

    std::vector<const PlayerPeriodPointQuestModule*> curModules;
};

}  // namespace tqv
