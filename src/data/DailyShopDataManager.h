/*
 * Binds the shared table manager to daily shop rows, with no lookup by slot added here.
 */
#pragma once
#include <string>

#include "data/DailyShopData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class DailyShopDataManager : public DataManagerBase<DailyShopData> {
public:
    DailyShopDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, DailyShopData::RecordName) {}
};

}  // namespace tqv
