#pragma once
#include "data/RecordFields.h"

namespace tqv::Entity {

// clang-format off
#define TQV_CUBE_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, CubeKey) \
    X(std::string, CubeType) \
    X(std::string, ImagePath) \
    X(std::string, TemplatePath)
// clang-format on

TQV_DECLARE_RECORD(CubeData, TQV_CUBE_DATA_FIELDS)

}  // namespace tqv::Entity
