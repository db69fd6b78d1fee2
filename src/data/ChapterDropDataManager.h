/*
 * Ties the shared table manager to chapter drop rows and adds a lookup by group.
 */
#pragma once
#include <string>
#include <vector>

#include "data/ChapterDropData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class ChapterDropDataManager : public DataManagerBase<ChapterDropData> {
public:
    ChapterDropDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ChapterDropData::RecordName) {}

    // Takes a GroupId, not a row Id; several rows may share one group.
    std::vector<const ChapterDropData*> GetAllByGroupId(int groupId) const;
};

}  // namespace tqv
