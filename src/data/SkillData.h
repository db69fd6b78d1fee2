#pragma once
#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_SKILL_DATA_FIELDS(X) \
    X(int, Id) \
    X(std::string, SkillName) \
    X(std::string, SkillDesc) \
    X(std::string, SkillType) \
    X(std::string, TemplateKey) \
    X(std::string, Image) \
    X(std::vector<int>, PreSkills) \
    X(std::vector<int>, PreSkillLevels) \
    X(int, MaxLevel)
// clang-format on

TQV_DECLARE_RECORD(SkillData, TQV_SKILL_DATA_FIELDS)

}  // namespace tqv
