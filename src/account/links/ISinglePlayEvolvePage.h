#pragma once
// The evolve page: the list of evolve steps.
namespace tqv {

class ISinglePlayEvolvePage {
public:
    virtual ~ISinglePlayEvolvePage() = default;
    // Rebuilds the list of steps from the table and the account.
    virtual void Refresh() = 0;
};

}  // namespace tqv
