#pragma once
// The lobby's account bar: level, experience, energy and its timer, diamonds, gold, stones.
namespace tqv {

class ISinglePlayAccountInfo {
public:
    virtual ~ISinglePlayAccountInfo() = default;
    virtual void Refresh() = 0;
    // The potential-stone counter in place of the energy counter, or back.
    virtual void ShowPStoneInfo(bool isShow) = 0;
};

}  // namespace tqv
