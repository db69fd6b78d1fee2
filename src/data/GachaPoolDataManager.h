/*
 * Binds the shared table manager to GachaPoolData rows and their record name, and adds no lookup
 * of its own.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/GachaPoolData.h"

namespace tqv {

class GachaPoolDataManager : public DataManagerBase<GachaPoolData> {
public:
    GachaPoolDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GachaPoolData::RecordName) {}
};

}  // namespace tqv
