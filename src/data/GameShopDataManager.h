/*
 * Ties the generic table manager to GameShopData and its record name; whatever lookups it has come
 * from the base.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/GameShopData.h"

namespace tqv {

class GameShopDataManager : public DataManagerBase<GameShopData> {
public:
    GameShopDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, GameShopData::RecordName) {}
};

}  // namespace tqv
