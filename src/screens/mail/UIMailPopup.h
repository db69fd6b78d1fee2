#pragma once
// The mailbox: the account's mails in the order of its mail store, on a recycling list of mail
// slots taken from the slot pool.
#include <vector>

#include "account/links/IMailPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class ScrollList;
class Transform;
}  // namespace platform

namespace tqv {

class PlayerMail;

class UIMailPopup : public UIBase, public IMailPopup {
public:
    static constexpr const char* kSlotName = "UIMailSlot";
    static constexpr float kSlotHeight = 140;
    static constexpr int kVisibleSlots = 6;

    // Set in the template.
    platform::ScrollList* mailSlotScroll = nullptr;

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;

    // IMailPopup
    void Refresh() override;

    platform::GameObject* GetObject(platform::Transform& content);
    void ProvideData(platform::GameObject& anchor, int idx);

private:
    std::vector<const PlayerMail*> playerMails;
};

}  // namespace tqv
