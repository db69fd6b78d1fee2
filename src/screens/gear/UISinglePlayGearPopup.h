#pragma once
// The detail popup of one owned gear: equip or unequip it, level it up once or as far as the gold
// and scrolls held pay, or go on to its level-down. Short costs only play the alerts and toast;
// the server decides everything else, and its replies redraw or close the popup.
#include <optional>
#include <string>

#include "account/PlayerGear.h"
#include "account/links/ISinglePlayGearPopup.h"
#include "data/CurrencyType.h"
#include "screens/gear/UIGearPopupBase.h"

namespace platform {
class Animator;
}  // namespace platform

namespace tqv {

class UISinglePlayGearPopup : public UIGearPopupBase, public ISinglePlayGearPopup {
public:
    // Set in the template.
    platform::Text* textLevelupGold = nullptr;
    platform::Text* textLevelupScroll = nullptr;
    platform::Image* imageLevelGold = nullptr;
    platform::Image* imageLevelScroll = nullptr;
    platform::GameObject* currencyField = nullptr;
    platform::GameObject* textLevelMax = nullptr;
    platform::GameObject* btnLevelDown = nullptr;
    platform::GameObject* btnEquip = nullptr;
    platform::GameObject* btnUnequip = nullptr;
    platform::GameObject* btnLevelup = nullptr;
    platform::GameObject* btnLevelupOnce = nullptr;
    platform::Animator* animTextGold = nullptr;
    platform::Animator* animTextScroll = nullptr;
    platform::Animator* animGearLevelup = nullptr;
    std::string gearLevelupAnimTrigger = "GearLevelUp";
    std::string textAlertAnimKey = "TextAlert";

    // Keeps the gear, then Refresh.
    void Build(const PlayerGear& gear);
    // Redraws from the account's current record of the gear (the kept copy once it is gone).
    void Refresh() override;
    // Plays the alerts and shows the toast when the gold or scrolls held do not pay the next level.
    bool CanLevelup();
    CurrencyType GetScrollType() const;

    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickLevelup();
    void OnClickLevelupOnce();
    void OnClickLevelDown();

private:
    void ShowCosts(int level);
    void ShowEquipState();
    void LogGearLevel(bool levelupOnce) const;
    static void ShowWarning();

    std::optional<PlayerGear> singlePlayPlayerGear;
};

}  // namespace tqv
