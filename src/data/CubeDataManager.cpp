/*
 * Finds a cube row by comparing its CubeKey with the given text.
 */
#include "data/CubeDataManager.h"

namespace tqv {

const Entity::CubeData* CubeDataManager::GetByKey(std::string_view cubeKey) const {
    return FindFirst([&](const Entity::CubeData& row) { return row.CubeKey == cubeKey; });
}

}  // namespace tqv
