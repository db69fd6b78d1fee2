#pragma once
// The energy refill popup the lobby's start button opens when energy is short. The lobby opens it; nothing
// else is asked of it.
namespace tqv {

class ISinglePlayEnergyPopup {
public:
    virtual ~ISinglePlayEnergyPopup() = default;
};

}  // namespace tqv
