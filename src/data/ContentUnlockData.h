#pragma once
#include "data/ContentType.h"
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_CONTENT_UNLOCK_DATA_FIELDS(X) \
    X(int, Id) \
    X(::tqv::ContentType, ContentType) \
    X(std::string, DisplayName) \
    X(int, AccountLevel) \
    X(int, ClearChapter) \
    X(int, PlayChapter) \
    X(int, PlayChapterSeconds) \
    X(int, EvolveDataId)
// clang-format on

TQV_DECLARE_RECORD(ContentUnlockData, TQV_CONTENT_UNLOCK_DATA_FIELDS)

}  // namespace tqv
