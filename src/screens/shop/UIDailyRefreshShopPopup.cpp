/*
 * Feeds a scroll list with pooled reward rows. OnCreated gives the list two callbacks, one that
 * fetches a row and one that fills it, and both go through a Handle so that a list outliving the
 * popup gets null or no action.
 */
#include "screens/shop/UIDailyRefreshShopPopup.h"

#include "framework/AssetKey.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "screens/shop/UITotalBuyDayRewardSlot.h"

namespace tqv {

void UIDailyRefreshShopPopup::OnCreated() {
    if (!totalBuyDayRewardSlotContainer)
        return;
    totalBuyDayRewardSlotContainer->Setup(
        [live = platform::Handle<UIDailyRefreshShopPopup>(this)](platform::Transform& content) {
            UIDailyRefreshShopPopup* popup = live.Get();
            return popup ? popup->GetObject(content) : nullptr;
        },
        [live = platform::Handle<UIDailyRefreshShopPopup>(this)](platform::GameObject& row, int index) {
            if (UIDailyRefreshShopPopup* popup = live.Get())
                popup->ProvideData(row, index);
        },
        kRewardSlotHeight, kVisibleRewardSlots);
}

platform::GameObject* UIDailyRefreshShopPopup::GetObject(platform::Transform& content) {
    platform::GameObject* row =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kRewardSlotPool, &content);
    // A pooled row can come back with the scale of its last use, so the scale is set on every
    // fetch.
    if (row)
        row->transform().SetLocalScale({1, 1, 1});
    return row;
}

// The index is ignored, so every row is built the same way.
void UIDailyRefreshShopPopup::ProvideData(platform::GameObject& row, int) {
    if (auto* slot = row.GetComponent<UITotalBuyDayRewardSlot>())
        slot->Build();
}

}  // namespace tqv
