#pragma once
// One reward line of an open mail: a currency slot with a received cover.
#include "packets/records/RewardInformation.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencySlot;

class UICurrencyRewardSlot : public platform::Component {
public:
    // Set in the template.
    SinglePlayCurrencySlot* singlePlayCurrencySlot = nullptr;
    platform::GameObject* receivedCover = nullptr;

    // Account exp, a currency or a valuable drop; any other type leaves the slot as it was.
    void Build(const RewardInformation& rewardInformation);
    void SetReceived(bool isReceived);
};

}  // namespace tqv
