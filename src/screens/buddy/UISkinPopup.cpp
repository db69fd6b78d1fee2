/*
 * Builds a grid of slots from the player's owned buddies and turns a pick into an equip or unequip
 * request. A tap on a slot comes back through its callback to SelectSkin, which records the pick
 * and chooses the button, and the click handlers then act on that record. The pick is held as a
 * table id, with 0 for none, while the equip request carries the owned buddy's own Id.
 */
#include "screens/buddy/UISkinPopup.h"

#include <string>
#include <typeindex>

#include "account/MyPlayer.h"
#include "framework/AnalyticsManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerBuddySkinEquip.h"
#include "packets/RequestPackets/PlayerBuddySkinUnequip.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "screens/buddy/BuddyLook.h"
#include "screens/buddy/UISkinSlot.h"
#include "screens/common/TemplateCopy.h"

namespace tqv {
namespace {

constexpr int kColumns = 5;

// The table id of the worn buddy; 0 when none is worn.
int WornDataId() {
    const PlayerBuddy* worn = MyPlayer::IsReady() ? MyPlayer::Instance().Buddy()->Skin() : nullptr;
    return worn ? worn->DataId() : 0;
}

}  // namespace

void UISkinPopup::OnOpen() {
    UIBase::OnOpen();
    // Emptied first, so that opening again cannot add a second set of slots to the first.
    ClearSlots();
    const PlayerBuddy* worn = MyPlayer::IsReady() ? MyPlayer::Instance().Buddy()->Skin() : nullptr;
    if (MyPlayer::IsReady()) {
        for (PlayerBuddy* buddy : MyPlayer::Instance().Buddy()->Values()) {
            auto* slot = InstantiateTemplate<UISkinSlot>("UISkinSlot", slotContainer);
            if (!slot)
                continue;
            // Counted from the slots made so far, so a failed copy leaves no gap in the names or
            // the grid. Index 7 gives column 2 and row 1, which puts the slot at x = -340 + 340 =
            // 0 and y = 120 - 170 = -50.
            const int index = static_cast<int>(skinSlots.size());
            slot->gameObject().SetName("UISkinSlot_" + std::to_string(index));
            if (auto* rect = slot->GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition({-340.0f + 170.0f * static_cast<float>(index % kColumns),
                                           120.0f - 170.0f * static_cast<float>(index / kColumns)});
            // The callback holds a handle in place of a bare this, so a tap does nothing once the
            // handle no longer yields the popup.
            slot->Build(buddy, [live = platform::Handle<UISkinPopup>(this)](PlayerBuddy* picked) {
                if (UISkinPopup* popup = live.Get())
                    popup->SelectSkin(picked);
            });
            // Must follow Build, which turns the equip cover off.
            slot->IsEquip(worn && buddy->Id() == worn->Id());
            skinSlots.push_back(slot);
        }
    }
    curSelectSkinId = 0;
    if (btnEquip)
        btnEquip->SetActive(false);
    if (btnUnequip)
        btnUnequip->SetActive(curSelectSkinId == WornDataId());
}

void UISkinPopup::OnClose() {
    UIBase::OnClose();
    ClearSlots();
}

void UISkinPopup::ClearSlots() {
    for (UISkinSlot* slot : skinSlots)
        if (slot && slot->IsAlive()) {
            slot->gameObject().SetActive(false);
            platform::Destroy(&slot->gameObject());
        }
    // Drops the pointers to the destroyed slots, which SelectSkin would otherwise dereference.
    skinSlots.clear();
}

void UISkinPopup::SelectSkin(PlayerBuddy* playerBuddy) {
    if (!playerBuddy)
        return;
    // Runs before curSelectSkinId is overwritten, since the old id is what finds the slot to
    // uncover. Picking the same buddy twice turns its cover off and on again.
    for (UISkinSlot* slot : skinSlots)
        if (slot->playerBuddy() && slot->playerBuddy()->DataId() == curSelectSkinId)
            slot->IsSelect(false);
    curSelectSkinId = playerBuddy->DataId();
    for (UISkinSlot* slot : skinSlots)
        if (slot->playerBuddy() == playerBuddy)
            slot->IsSelect(true);
    const int worn = WornDataId();
    if (btnEquip)
        btnEquip->SetActive(curSelectSkinId > 0 && curSelectSkinId != worn);
    if (btnUnequip)
        btnUnequip->SetActive(curSelectSkinId == worn);
}

void UISkinPopup::OnClickEquip() {
    // Turns the picked table id back into the owned buddy to get the Id for the request. When none
    // is found, nothing is sent or logged and the popup stays open.
    const PlayerBuddy* picked = buddylook::OwnedBuddy(curSelectSkinId);
    if (!picked)
        return;
    LogEvent(picked->DataId());
    RequestPackets::PlayerBuddySkinEquip request;
    request.BuddyId = picked->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
    Close();
}

void UISkinPopup::OnClickUnequip() {
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerBuddySkinUnequip{});
    Close();
}

void UISkinPopup::LogEvent(int buddyId) {
    std::vector<AnalyticsParameter> parameters{{typeid(std::string), "BuddyId", std::to_string(buddyId)}};
    for (AnalyticsParameter& parameter : buddylook::AccountParameters())
        parameters.push_back(std::move(parameter));
    AnalyticsManager::Instance().LogEvent("SkinEquip", parameters);
}

}  // namespace tqv
