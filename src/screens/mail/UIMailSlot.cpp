/*
 * Shows one mail and opens it on a tap. Build stores the id and draws the row; OnClickSlot sends a
 * read request for an unread mail, and CompleteRead, called from the reply or directly, switches
 * the marks and opens the detail popup. The mail is looked up by id on each use, so one that has
 * left the store is noticed.
 */
#include "screens/mail/UIMailSlot.h"

#include <chrono>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IMailDetailPopup.h"
#include "base/InvariantFormat.h"
#include "framework/Log.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyCode.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPackets/PlayerMailRead.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tqv {
namespace {

// "yyyy-MM-dd" of the date as the server sent it (UTC).
std::string DateText(DateTime time) {
    using namespace std::chrono;
    // DayNumber counts from 1 January of year 1: 0 gives "0001-01-01" and 31 gives "0001-02-01".
    // The time of day is dropped.
    return base::FormatDate(year_month_day{sys_days{year(1) / January / 1} + days{time.DayNumber()}});
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

}  // namespace

const PlayerMail* UIMailSlot::Mail() const {
    const MyPlayerMailComponent* mail = MyPlayer::IsReady() ? MyPlayer::Instance().Mail() : nullptr;
    return mail ? mail->GetMailById(playerMailId) : nullptr;
}

void UIMailSlot::Build(std::int64_t id) {
    playerMailId = id;
    const PlayerMail* mail = Mail();
    if (!mail) {
        Log::Error("UIMailSlot: the account has no mail " + std::to_string(id));
        return;
    }
    const tqv::MailContent* content = mail->MailContent();
    if (textName)
        textName->text = content ? content->Title : std::string();
    if (sendDate)
        sendDate->text = DateText(mail->CreateAt());
    if (expireDate)
        expireDate->text = DateText(mail->ExpiredAt());
    Show(goRead, mail->Read());
    Show(goUnread, !mail->Read());
    Show(goReward, mail->IsRewardable());
}

void UIMailSlot::OnClickSlot() {
    const PlayerMail* mail = Mail();
    if (!mail)
        return;
    if (mail->Read()) {
        CompleteRead(nullptr);
        return;
    }
    RequestPackets::PlayerMailRead request;
    request.MailIds = {mail->Id()};
    // The reply can arrive after the slot is destroyed; the handle then yields nothing and the
    // reply is ignored here.
    ApiNetworkManager::Instance().SenderA().Send(
        std::move(request), [live = platform::Handle<UIMailSlot>(this)](const ReplyPacket& reply) {
            if (UIMailSlot* slot = live.Get())
                slot->CompleteRead(&reply);
        });
}

void UIMailSlot::CompleteRead(const ReplyPacket* packet) {
    if (packet && packet->ReplyCode != ReplyCode::Success)
        return;
    // The marks are switched directly, without another Build of the row.
    Show(goRead, true);
    Show(goUnread, false);
    if (IMailDetailPopup* detail = ScreenLinks::Get<IMailDetailPopup>()) {
        // Filled before it is opened, so that the popup comes up with this mail.
        detail->Build(playerMailId);
        ScreenLinks::Open<IMailDetailPopup>();
    }
}

}  // namespace tqv
