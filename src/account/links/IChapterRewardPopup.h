#pragma once
// The chapter first-clear reward popup.
namespace tqv {

class IChapterRewardPopup {
public:
    virtual ~IChapterRewardPopup() = default;
    // Rebuilds it from the account's clear fields: the next unclaimed goal and its rewards.
    virtual void Refresh() = 0;
};

}  // namespace tqv
