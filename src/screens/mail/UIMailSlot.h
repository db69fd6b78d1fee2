#pragma once
// One mail of the mailbox: title, sending and expiry dates, read and reward marks. A tap marks the
// mail read on the server, then opens its detail popup.
#include <cstdint>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class PlayerMail;
struct ReplyPacket;

class UIMailSlot : public platform::Component {
public:
    // Set in the template.
    platform::Text* textName = nullptr;
    platform::Text* sendDate = nullptr;
    platform::Text* expireDate = nullptr;
    platform::GameObject* goRead = nullptr;
    platform::GameObject* goUnread = nullptr;
    platform::GameObject* goReward = nullptr;

    void Build(std::int64_t playerMailId);
    void OnClickSlot();
    // Marks the slot read and opens the mail; none stands for a mail that was already read. A
    // failed reply changes nothing.
    void CompleteRead(const ReplyPacket* packet);

private:
    const PlayerMail* Mail() const;

    std::int64_t playerMailId = 0;
};

}  // namespace tqv
