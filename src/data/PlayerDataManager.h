/*
 * Ties PlayerData to DataManagerBase; the constructor supplies RecordName, so renaming the record
 * changes the name the base receives.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/PlayerData.h"

namespace tqv {

class PlayerDataManager : public DataManagerBase<PlayerData> {
public:
    PlayerDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, PlayerData::RecordName) {}
};

}  // namespace tqv
