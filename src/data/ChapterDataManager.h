#pragma once
#include <string>

#include "data/ChapterData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class ChapterDataManager : public DataManagerBase<ChapterData> {
public:
    ChapterDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ChapterData::RecordName) {}

    // The first row of that chapter number.
    const ChapterData* GetByChapter(int chapter) const;
    // The first row of the chapter before (chapter - 1).
    const ChapterData* GetBeforeChapter(int chapter) const;
};

}  // namespace tqv
