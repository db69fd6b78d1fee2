/*
 * Declares the break-through table, with a look-up by step and a greatest step that is computed
 * from the rows on each call.
 */
#pragma once
#include <string>

#include "data/BuddyBreakThroughData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class BuddyBreakThroughDataManager : public DataManagerBase<BuddyBreakThroughData> {
public:
    BuddyBreakThroughDataManager(const DataManager& owner, IByteReader& reader,
                                 const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, BuddyBreakThroughData::RecordName) {}

    // The first row with that step, or null when there is none.
    const BuddyBreakThroughData* GetByStep(int step) const;
    // The greatest Step; 0 on an empty table.
    int GetMaxStep() const;
};

}  // namespace tqv
