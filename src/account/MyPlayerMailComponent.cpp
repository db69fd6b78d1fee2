/*
 * Answers the mailbox's yes-or-no questions by scanning the held mails at the time of the call; an
 * empty mailbox gives false for both.
 */
#include "account/MyPlayerMailComponent.h"

#include <algorithm>

namespace tqv {

bool MyPlayerMailComponent::HasReadable() const {
    return std::any_of(Values().begin(), Values().end(),
                       [](const PlayerMail* mail) { return !mail->Read(); });
}

bool MyPlayerMailComponent::HasRewardable() const {
    return std::any_of(Values().begin(), Values().end(),
                       [](const PlayerMail* mail) { return mail->IsRewardable(); });
}

}  // namespace tqv
