#pragma once
// An autoplay chore that claims what a popup offers, as a player would: it opens the popup through
// its lobby button, visits its pages (a tab to click first, then the claims the page offers, one a
// step), closes the reward popup each claim opens, and closes the popup. It gives up (closing the
// popup) when a click fails, a reply was refused (its warning shows) or it has claimed kMaxClaims
// times, so it never loops forever.
#include <functional>
#include <string>
#include <vector>

#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class ClaimChore {
public:
    static constexpr int kMaxClaims = 100;
    static constexpr const char* kRewardPopupClose = "UISinglePlayQuestAchievementResultPopup/btnClose";
    static constexpr const char* kWarning = "UIWarning";

    struct Page {
        // Clicked when the page starts; empty for none.
        std::string tab;
        // The path of the next claim to click; empty when the page offers none.
        std::function<std::string()> nextClaim;
    };

    ClaimChore(std::string openButton, std::string popup, std::vector<Page> pages);

    void Begin();
    ChoreStatus Step();

    // The first of the paths that is visible; empty when none is.
    static std::string FirstVisible(const std::vector<std::string>& paths);

private:
    enum class Stage { Open, Page, Claim, Close, Done };

    ChoreStatus GiveUp();
    void NextPage();

    std::string openButton_;
    std::string popup_;
    std::vector<Page> pages_;
    Stage stage_ = Stage::Open;
    std::size_t page_ = 0;
    int claims_ = 0;
};

}  // namespace tqv
