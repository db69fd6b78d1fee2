/*
 * Feeds the recycling list: the ScrollList gets two callbacks, one that takes a row from the pool
 * through GetObject and one that fills it through ProvideData with the mail at an index. Refresh
 * copies the store's mail pointers and resets the count, and each opening runs it.
 */
#include "screens/mail/UIMailPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "framework/AssetKey.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "screens/mail/UIMailSlot.h"

namespace tqv {

void UIMailPopup::OnCreated() {
    if (!mailSlotScroll)
        return;
    // The callbacks hold handles, so once the popup is destroyed they return no row and fill in no
    // data.
    mailSlotScroll->Setup(
        [live = platform::Handle<UIMailPopup>(this)](platform::Transform& content) -> platform::GameObject* {
            UIMailPopup* popup = live.Get();
            return popup ? popup->GetObject(content) : nullptr;
        },
        [live = platform::Handle<UIMailPopup>(this)](platform::GameObject& row, int index) {
            if (UIMailPopup* popup = live.Get())
                popup->ProvideData(row, index);
        },
        kSlotHeight, kVisibleSlots);
}

void UIMailPopup::OnOpen() {
    UIBase::OnOpen();
    Refresh();
}

void UIMailPopup::OnClose() {
    UIBase::OnClose();
    ObjectPoolManager::Instance().Clear(kSlotName);
}

void UIMailPopup::Refresh() {
    playerMails.clear();
    if (const MyPlayerMailComponent* mail = MyPlayer::IsReady() ? MyPlayer::Instance().Mail() : nullptr)
        playerMails.assign(mail->Values().begin(), mail->Values().end());
    if (!mailSlotScroll)
        return;
    // playerMails must be filled by now, since setting the count or scrolling may ask ProvideData
    // for rows.
    mailSlotScroll->SetCount(static_cast<int>(playerMails.size()));
    mailSlotScroll->ScrollTo(0);
}

platform::GameObject* UIMailPopup::GetObject(platform::Transform& content) {
    platform::GameObject* slot =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kSlotName, &content);
    if (slot)
        slot->transform().SetLocalScale(platform::Vector3::One());
    return slot;
}

void UIMailPopup::ProvideData(platform::GameObject& anchor, int idx) {
    // A recycled row is renamed on each use, so its name follows the current index; MailChore
    // finds rows by it.
    anchor.SetName(std::string(kSlotName) + "_" + std::to_string(idx));
    auto* slot = anchor.GetComponent<UIMailSlot>();
    if (slot && idx >= 0 && idx < static_cast<int>(playerMails.size()))
        slot->Build(playerMails[idx]->Id());
}

}  // namespace tqv
