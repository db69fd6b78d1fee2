#pragma once
#include <string>

#include "data/RecordFields.h"

namespace tqv {

// clang-format off
#define TQV_SKILL_LEVEL_DATA_FIELDS(X) \
    X(int, Id) \
    X(int, SkillId) \
    X(int, Level) \
    X(float, Damage) \
    X(int, Count) \
    X(float, Cooltime) \
    X(float, Size) \
    X(float, StunTime) \
    X(float, KnockbackDistance) \
    X(float, Range) \
    X(float, Angle) \
    X(float, Speed) \
    X(float, Duration) \
    X(bool, BlockAble) \
    X(std::string, Description)
// clang-format on

TQV_DECLARE_RECORD(SkillLevelData, TQV_SKILL_LEVEL_DATA_FIELDS)

// The table spells line breaks of a description as a backslash and an n.
inline void AfterRead(SkillLevelData& row) {
    std::string& text = row.Description;
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, 1, '\n');
    }
}

}  // namespace tqv
