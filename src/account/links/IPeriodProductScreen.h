#pragma once
// The screen of the period products and their daily rewards.
namespace tqv {

class IPeriodProductScreen {
public:
    virtual ~IPeriodProductScreen() = default;
    // Redraws it from the account's period products.
    virtual void Refresh() = 0;
};

}  // namespace tqv
