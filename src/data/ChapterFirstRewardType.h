#pragma once
#include "data/EnumInfo.h"

namespace tqv {

// clang-format off
#define TQV_CHAPTER_FIRST_REWARD_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(EventTimeSecond, 1) \
    X(Clear, 2)
// clang-format on

TQV_DECLARE_ENUM(ChapterFirstRewardType, TQV_CHAPTER_FIRST_REWARD_TYPE_MEMBERS)

}  // namespace tqv
