#pragma once
#include <string>
#include <string_view>

#include "data/CubeData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class CubeDataManager : public DataManagerBase<Entity::CubeData> {
public:
    CubeDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, Entity::CubeData::RecordName) {}

    // The first row with exactly that key (letter case counts).
    const Entity::CubeData* GetByKey(std::string_view cubeKey) const;
};

}  // namespace tqv
