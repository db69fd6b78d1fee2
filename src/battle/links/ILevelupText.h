#pragma once
// The floating level-up text above the unit.
namespace tqv {

class ILevelupText {
public:
    virtual ~ILevelupText() = default;
    virtual void ShowText() = 0;
};

}  // namespace tqv
