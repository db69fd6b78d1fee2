#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/GameData.h"

namespace tqv {

class GameDataManager : public DataManagerBase<GameData> {
public:
    GameDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GameData::RecordName) {}

    // The first row with that Id, the same row as GetByDataId.
    const GameData* Find(int id) const { return GetByDataId(id); }
};

}  // namespace tqv
