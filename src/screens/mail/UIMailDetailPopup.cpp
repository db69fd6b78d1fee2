/*
 * Shows the mail whose id Build stored, looking it up in the account on each use instead of
 * keeping a pointer. Refresh redraws from the current mail, so it can be run again after a claim;
 * OnClickGet sends the request and leaves the display alone. In currencyRewardSlots, index i
 * belongs to reward i.
 */
#include "screens/mail/UIMailDetailPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "framework/Log.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerMailReward.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/ToastMessage.h"
#include "screens/mail/UICurrencyRewardSlot.h"

namespace tqv {
namespace {

const PlayerMail* MailById(std::int64_t id) {
    const MyPlayerMailComponent* mail = MyPlayer::IsReady() ? MyPlayer::Instance().Mail() : nullptr;
    return mail ? mail->GetMailById(id) : nullptr;
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

}  // namespace

void UIMailDetailPopup::Build(std::int64_t id) {
    playerMailId = id;
    Refresh();
}

void UIMailDetailPopup::Refresh() {
    const PlayerMail* mail = MailById(playerMailId);
    // The previous contents stay on screen when the mail is not found.
    if (!mail) {
        Log::Error("UIMailDetailPopup: the account has no mail " + std::to_string(playerMailId));
        return;
    }
    const tqv::MailContent* content = mail->MailContent();
    if (textTitle)
        textTitle->text = content ? content->Title : std::string();
    if (textDesc)
        textDesc->text = content ? content->Content : std::string();
    // Kept slots are hidden first and shown again as they are filled: with three kept and one
    // reward in this mail, slots 1 and 2 stay hidden.
    for (const auto& kept : currencyRewardSlots)
        if (UICurrencyRewardSlot* slot = kept.Get())
            Show(&slot->gameObject(), false);
    const bool rewardable = mail->IsRewardable();
    if (content && content->Rewards) {
        const auto& rewards = *content->Rewards;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            UICurrencyRewardSlot* slot =
                i < currencyRewardSlots.size() ? currencyRewardSlots[i].Get() : nullptr;
            // A slot is created when none was kept at this index or the kept one has been
            // destroyed; the latter is replaced in place so that the indices still match.
            if (!slot) {
                slot = InstantiateTemplate<UICurrencyRewardSlot>("UICurrencyRewardSlot", rewardSlotContainer);
                if (!slot)
                    break;
                slot->transform().SetLocalScale(platform::Vector3::One());
                slot->gameObject().SetName("UICurrencyRewardSlot_" + std::to_string(i));
                if (i < currencyRewardSlots.size())
                    currencyRewardSlots[i] = platform::Handle<UICurrencyRewardSlot>(slot);
                else
                    currencyRewardSlots.emplace_back(slot);
            }
            slot->Build(rewards[i]);
            // Rewards of a mail that is no longer rewardable get the cover.
            slot->SetReceived(!rewardable);
            Show(&slot->gameObject(), true);
        }
    }
    Show(btnConfirm, !rewardable);
    Show(btnGet, rewardable);
}

void UIMailDetailPopup::OnClickGet() {
    const PlayerMail* mail = MailById(playerMailId);
    // Checked again at the tap, since the mail may have changed or left the store after the last
    // Refresh.
    if (!mail || !mail->IsRewardable()) {
        ToastMessage::Show("UIPatrolPopup_NotExistReward");
        return;
    }
    RequestPackets::PlayerMailReward request;
    request.MailId = mail->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

}  // namespace tqv
