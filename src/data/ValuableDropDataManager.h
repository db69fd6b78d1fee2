#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/ValuableDropData.h"
#include "data/ValuableModuleData.h"

namespace tqv {

class ValuableDropDataManager : public DataManagerBase<ValuableDropData> {
public:
    ValuableDropDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ValuableDropData::RecordName) {}

    // The possible contents of the drop; none when no drop has that id (an empty list when its
    // module group has no rows).
    std::optional<std::vector<const ValuableModuleData*>> GetModulesByDataId(int valuableDropId) const;
};

}  // namespace tqv
