#pragma once
#include "data/ChapterFirstRewardType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CHAPTER_FIRST_REWARD_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, GroupId) \
    X(::tqv::ChapterFirstRewardType, ChapterFirstRewardType) \
    X(int, RewardValue) \
    X(int, RewardGroupId)
// clang-format on

TQV_DECLARE_RECORD(ChapterFirstRewardData, TQV_CHAPTER_FIRST_REWARD_DATA_FIELDS)

}  // namespace tqv
