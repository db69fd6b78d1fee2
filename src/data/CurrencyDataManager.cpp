/*
 * Finds currency rows by type and decodes joker currencies into a gear part and grade. Decoding
 * searches the enum member names, so renaming a member can change the result.
 */
#include "data/CurrencyDataManager.h"

#include <string>

namespace tqv {

namespace {

bool IsJoker(std::string_view currencyName) {
    return currencyName.find("Joker") != std::string_view::npos;
}

// Turns a numbered grade into its family name: "Elite0" becomes "Elite", which occurs in
// "JokerWPElite".
std::string WithoutDigits(std::string_view name) {
    std::string kept;
    for (const char c : name) {
        if (c < '0' || c > '9') {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

const CurrencyData* CurrencyDataManager::GetByCurrencyType(CurrencyType currencyType) const {
    return FindFirst([&](const CurrencyData& row) { return row.CurrencyType == currencyType; });
}

GearPartType CurrencyDataManager::GetJokerPartType(CurrencyType currencyType) {
    const std::string_view currencyName = EnumName(currencyType);
    // Other currencies, such as ScrollRing, can carry a part name too, so they are turned away
    // before the search.
    if (!IsJoker(currencyName)) {
        return GearPartType::None;
    }
    for (const EnumMember& part : EnumMembers<GearPartType>()) {
        if (currencyName.find(part.name) != std::string_view::npos) {
            return static_cast<GearPartType>(part.value);
        }
    }
    return GearPartType::None;
}

GearGradeType CurrencyDataManager::GetJokerGradeType(CurrencyType currencyType) {
    const std::string_view currencyName = EnumName(currencyType);
    if (!IsJoker(currencyName)) {
        return GearGradeType::None;
    }
    // Grades differing only by digits look alike here, so the first one listed wins.
    for (const EnumMember& grade : EnumMembers<GearGradeType>()) {
        if (currencyName.find(WithoutDigits(grade.name)) != std::string_view::npos) {
            return static_cast<GearGradeType>(grade.value);
        }
    }
    return GearGradeType::None;
}

}  // namespace tqv
