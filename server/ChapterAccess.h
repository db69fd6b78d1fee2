#pragma once
#include <cstdint>

#include "ClearFieldStore.h"
#include "data/DataManager.h"

namespace tqv::server {

// Which chapters an account may play: the first chapter always, any other once the chapter
// before it is cleared, as the client's chapter select decides it.
class ChapterAccess {
public:
    // Throws SqlError.
    static bool IsPlayable(const DataManager& tables, ClearFieldStore& fields, std::int64_t accountId,
                           const ChapterData& chapter);
};

}  // namespace tqv::server
