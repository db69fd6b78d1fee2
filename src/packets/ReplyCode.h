#pragma once
// The outcome of a request, carried by every reply as its number.
#include <string>
#include <string_view>

#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_REPLY_CODE_MEMBERS(X) \
    X(None, 0) \
    X(Success, 1) \
    X(Failed, 10000) \
    X(FailedNoData, 10001) \
    X(FailedNotExist, 10002) \
    X(FailedAlreadyExist, 10003) \
    X(FailedInvalidCurrencyType, 10004) \
    X(FailedInvalid, 10005) \
    X(FailedInvalidType, 10006) \
    X(FailedInvalidMaterial, 10007) \
    X(FailedNotEnoughCondition, 10008) \
    X(FailedNotEnoughCurrency, 10009) \
    X(FailedNotEnoughGold, 10010) \
    X(FailedNotEnoughMaterialCount, 10011) \
    X(FailedMaxCount, 10012) \
    X(FailedMaxLevel, 10013) \
    X(FailedMinLevel, 10014) \
    X(FailedLevel, 10015) \
    X(FailedOtherDeviceLogin, 10016) \
    X(FailedNoAccount, 10017) \
    X(FailedServerError, 10018) \
    X(FailedTwoAccount, 10019) \
    X(FailedCoolTime, 10020) \
    X(FailedNotUnlockContent, 10021) \
    X(FailedExpired, 10022) \
    X(FailedToUpdate, 10026)
// clang-format on

TQV_DECLARE_ENUM(ReplyCode, TQV_REPLY_CODE_MEMBERS)

// Every code but Success is a failure, except FailedTwoAccount: the login reply that offers the
// choice between two accounts. A reply without a code reads as None, a failure.
constexpr bool IsError(ReplyCode code) {
    return code != ReplyCode::Success && code != ReplyCode::FailedTwoAccount;
}

// The member's name, or the number for a code that names no member.
inline std::string ReplyCodeText(ReplyCode code) {
    const std::string_view name = EnumName(code);
    return name.empty() ? std::to_string(EnumValue(code)) : std::string(name);
}

}  // namespace tqv
