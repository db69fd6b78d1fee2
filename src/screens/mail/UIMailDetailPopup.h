#pragma once
// One open mail: its title and text as stored, its rewards, and a button that takes them (or a
// confirm button once they are taken or when there are none).
#include <cstdint>
#include <vector>

#include "account/links/IMailDetailPopup.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UICurrencyRewardSlot;

class UIMailDetailPopup : public UIBase, public IMailDetailPopup {
public:
    // Set in the template.
    platform::Text* textTitle = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Transform* rewardSlotContainer = nullptr;
    platform::GameObject* btnGet = nullptr;
    platform::GameObject* btnConfirm = nullptr;

    void OnCreated() override {}
    void OnDestroyed() override {}

    // IMailDetailPopup
    void Build(std::int64_t playerMailId) override;
    void Refresh() override;

    void OnClickGet();

private:
    std::int64_t playerMailId = 0;
    // Kept for the next mail; only as many as the mail has rewards are shown.
    std::vector<platform::Handle<UICurrencyRewardSlot>> currencyRewardSlots;
};

}  // namespace tqv
