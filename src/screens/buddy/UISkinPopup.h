#pragma once
// The owned buddies whose look the character can wear: one slot per owned buddy, built anew at
// every opening and destroyed at every close; the worn one carries the equip cover. Picking one
// offers to wear it, or to take it off when it is the worn one. Either request closes the popup;
// the reply redraws the gear page's character.
#include <vector>

#include "account/links/ISkinPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class PlayerBuddy;
class UISkinSlot;

class UISkinPopup : public UIBase, public ISkinPopup {
public:
    // Set in the template.
    platform::Transform* slotContainer = nullptr;
    platform::GameObject* btnEquip = nullptr;
    platform::GameObject* btnUnequip = nullptr;

    void OnOpen() override;
    void OnClose() override;
    void ClearSlots();
    void SelectSkin(PlayerBuddy* playerBuddy);
    void OnClickEquip();
    void OnClickUnequip();
    void OnClickClose() { Close(); }
    void LogEvent(int buddyId);

    const std::vector<UISkinSlot*>& SkinSlots() const { return skinSlots; }

    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    std::vector<UISkinSlot*> skinSlots;
    int curSelectSkinId = 0;
};

}  // namespace tqv
