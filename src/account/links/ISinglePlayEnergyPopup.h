#pragma once
// The energy refill popup: diamonds or a rewarded advertisement, within the day's limits. Opening
// it is all the lobby asks of it.
namespace tqv {

class ISinglePlayEnergyPopup {
public:
    virtual ~ISinglePlayEnergyPopup() = default;
};

}  // namespace tqv
