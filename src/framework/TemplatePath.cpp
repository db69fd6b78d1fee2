/*
 * Builds a gear grade's sprite name from a fixed prefix and the type name without its digits.
 */
#include "framework/TemplatePath.h"

#include <cctype>

namespace tqv {

std::string TemplatePath::GetSinglePlayGradeKey(std::string_view gearGradeTypeName) {
    std::string key = SinglePlayGradePrefix;
    // The cast matters because std::isdigit is undefined for negative char values other than EOF.
    for (char c : gearGradeTypeName)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            key += c;
    return key;
}

}  // namespace tqv
