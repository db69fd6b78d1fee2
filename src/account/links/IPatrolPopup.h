#pragma once
// The patrol popup: gathered gold, exp, drops and the timer.
namespace tqv {

class IPatrolPopup {
public:
    virtual ~IPatrolPopup() = default;
    // Redraws it from the account's patrol.
    virtual void Refresh() = 0;
};

}  // namespace tqv
