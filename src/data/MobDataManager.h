/*
 * Binds the shared table manager to MobData rows and their record name, with no lookup added here.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/MobData.h"

namespace tqv {

class MobDataManager : public DataManagerBase<MobData> {
public:
    MobDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, MobData::RecordName) {}
};

}  // namespace tqv
