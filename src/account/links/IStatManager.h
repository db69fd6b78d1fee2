#pragma once
// The unit's stats, computed from the account's gear, buddies and evolve steps.
namespace tqv {

class IStatManager {
public:
    virtual ~IStatManager() = default;
    virtual void Initialize() = 0;
    virtual void RefreshStat() = 0;
};

}  // namespace tqv
