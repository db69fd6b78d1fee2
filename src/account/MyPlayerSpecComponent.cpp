#include "account/MyPlayerSpecComponent.h"

namespace tqv {

void MyPlayerSpecComponent::HandleLoginResult(const std::optional<PlayerSpec>& spec) {
    if (!spec)
        return;
    spec_ = spec;
    spec_->GameApiJwtToken.clear();
    spec_->DeviceBytes.clear();
}

void MyPlayerSpecComponent::HandlePingResult(const std::optional<PingPlayerSpec>& spec) {
    if (!spec || !spec_)
        return;
    spec_->LoginDays = spec->LoginDays;
    spec_->EnergyAdPurchaseCount = spec->EnergyAdPurchaseCount;
    spec_->EnergyDiaPurchaseCount = spec->EnergyDiaPurchaseCount;
}

}  // namespace tqv
