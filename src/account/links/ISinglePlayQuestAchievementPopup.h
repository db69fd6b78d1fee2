#pragma once
// The quest and achievement popup.
namespace tqv {

class ISinglePlayQuestAchievementPopup {
public:
    virtual ~ISinglePlayQuestAchievementPopup() = default;
    // Redraws the current tab from the account.
    virtual void Refresh() = 0;
    // Redraws the tab dots from the account.
    virtual void RefreshRedDot() = 0;
};

}  // namespace tqv
