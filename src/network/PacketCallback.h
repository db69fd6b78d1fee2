#pragma once
// What a caller of PacketSender::Send runs with its request's reply, after the reply has been
// applied to the account.
#include <functional>

#include "packets/ReplyPacket.h"

namespace tqv {

using PacketCallback = std::function<void(const ReplyPacket&)>;

}  // namespace tqv
