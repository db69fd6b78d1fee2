#pragma once
// The gear merge screen.
namespace tqv {

class ISinglePlayGearGradeUpPopup {
public:
    virtual ~ISinglePlayGearGradeUpPopup() = default;
    // Back to the ready state with empty slots, built again from the account.
    virtual void CompleteGradeUp() = 0;
};

}  // namespace tqv
