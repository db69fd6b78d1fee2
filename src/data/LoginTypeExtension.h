/*
 * Tells which kinds of id a login type goes with: Normal passes both checks, None neither, and
 * UniqueId and MemberId one each.
 */
#pragma once
#include "data/LoginType.h"

namespace tqv {

class LoginTypeExtension {
public:
    static constexpr bool MemberIdCheck(LoginType loginType) {
        return loginType == LoginType::Normal || loginType == LoginType::MemberId;
    }
    static constexpr bool UniqueIdCheck(LoginType loginType) {
        return loginType == LoginType::Normal || loginType == LoginType::UniqueId;
    }
};

}  // namespace tqv
