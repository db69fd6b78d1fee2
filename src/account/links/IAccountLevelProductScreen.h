#pragma once
// The screen of the account-level product's reward tracks.
namespace tqv {

class IAccountLevelProductScreen {
public:
    virtual ~IAccountLevelProductScreen() = default;
    // Redraws it from the account's reward flags and account-level products.
    virtual void Refresh() = 0;
};

}  // namespace tqv
