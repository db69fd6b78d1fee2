/*
 * Gives access to the module rows and adds a lookup by group to what DataManagerBase offers.
 */
#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/ValuableModuleData.h"

namespace tqv {

class ValuableModuleDataManager : public DataManagerBase<ValuableModuleData> {
public:
    ValuableModuleDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ValuableModuleData::RecordName) {}

    // Returns a list because several rows may carry the same group id, as the contents of one drop
    // do.
    std::vector<const ValuableModuleData*> GetAllByGroupId(int groupId) const;
};

}  // namespace tqv
