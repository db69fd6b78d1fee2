#pragma once
// Refills the account's energy for diamonds or after a rewarded advertisement, within the day's
// limits. The price is checked before the limit. The popup closes as the request goes out; its
// toast waits for the server's success, so a refused refill never reads as bought.
#include <string>

#include "account/links/ISinglePlayEnergyPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace tqv {

class UISinglePlayEnergyPopup : public UIBase, public ISinglePlayEnergyPopup {
public:
    static constexpr int kCheatEnergy = 100;

    // Set in the template.
    platform::Text* textDiaAmount = nullptr;
    platform::Text* textDiaEnergyAmount = nullptr;
    platform::Text* textAdEnergyAmount = nullptr;
    platform::Text* textAdEnergyCount = nullptr;
    platform::Text* textDiaEnergyCount = nullptr;
    platform::Animator* animTextDia = nullptr;  // may be absent
    std::string textAlertAnimKey = "TextAlert";

    void OnClickEnergyDia();
    void OnClickEnergyAd();
    void OnClickEnergyCheat();
    void CompleteAds();

    // The prices, once.
    void OnCreated() override;
    // The refills left today.
    void OnOpen() override;
    void OnDestroyed() override {}
};

}  // namespace tqv
