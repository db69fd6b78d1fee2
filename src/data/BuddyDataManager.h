/*
 * Binds the shared table manager to buddy rows, passing on their record name as the document to
 * load.
 */
#pragma once
#include <string>

#include "data/BuddyData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class BuddyDataManager : public DataManagerBase<BuddyData> {
public:
    BuddyDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, BuddyData::RecordName) {}
};

}  // namespace tqv
