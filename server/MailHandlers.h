#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The mailbox: listing it, marking mails read and claiming a mail's rewards.
class MailHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
