/*
 * Binds the shared table manager to InitialSettingData rows and their record name, leaving all
 * lookups to the base.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/InitialSettingData.h"

namespace tqv {

class InitialSettingDataManager : public DataManagerBase<InitialSettingData> {
public:
    InitialSettingDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, InitialSettingData::RecordName) {}
};

}  // namespace tqv
