#pragma once
// Answered by LoginResult.
#include <string>

#include "data/LoginType.h"
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct Login : RequestPacket {
    // The client always sends true.
    bool KeyAdd = false;
    // The user id of the authentication service (the network manager's `UserHashId`).
    std::string HashId;
    // The stored setting "UserUniqueId" (empty on a new installation).
    std::string UniqueId;
    // `Normal` (1) on the first attempt; after a `FailedTwoAccount` reply, `UniqueId` (2) when the player
    // keeps the account saved on the device and `MemberId` (3) when the player takes the account of the
    // sign-in.
    tqv::LoginType LoginType = tqv::LoginType::None;

    TQV_FIELDS(KeyAdd, HashId, UniqueId, LoginType)
    bool operator==(const Login&) const = default;
};

}  // namespace tqv::RequestPackets
