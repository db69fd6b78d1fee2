#pragma once
// The detail popup of one owned gear.
namespace tqv {

class ISinglePlayGearPopup {
public:
    virtual ~ISinglePlayGearPopup() = default;
    // Redraws the popup from its gear's current level and grade.
    virtual void Refresh() = 0;
};

}  // namespace tqv
