#pragma once
#include "data/ContentType.h"
#include "data/RecordFields.h"

namespace tqv {

// Each condition opens the content on its own once reached (AccountLevel, ClearChapter and PlayChapter
// at or below the account's progress, EvolveDataId among the steps done). A level or chapter the content
// does not open by holds kContentUnlockNeverReached, as 0 opens it from the start; EvolveDataId 0 names
// no step.
inline constexpr int kContentUnlockNeverReached = 999;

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
