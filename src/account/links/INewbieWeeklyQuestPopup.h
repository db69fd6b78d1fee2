#pragma once
// The newbie weekly quest popup: points, point rewards and modules by day.
namespace tqv {

class INewbieWeeklyQuestPopup {
public:
    virtual ~INewbieWeeklyQuestPopup() = default;
    // Redraws it from the account's newbie weekly period point quest.
    virtual void Refresh() = 0;
    // Redraws the day-tab dots.
    virtual void RefreshRedDot() = 0;
};

}  // namespace tqv
