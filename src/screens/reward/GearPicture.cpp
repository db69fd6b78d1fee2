/*
 * Derives sprite keys and a pip count from the names of enum members, so renaming a grade or part
 * member also changes the pictures that are looked up.
 */
#include "screens/reward/GearPicture.h"

#include <cctype>

#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/TemplatePath.h"

namespace tqv {

std::string GearPicture::GradeFrame(const GearGradeData& grade) {
    return PrefabPath::GetSinglePlayGradeKey(EnumName(grade.GearGradeType));
}

std::string GearPicture::PartIcon(const GearGradeData& grade) {
    const DataManager* tables = DataManager::Instance();
    const GearTypeData* type = tables ? tables->GearType().GetByDataId(grade.GearTypeDataId) : nullptr;
    return type ? std::string(PrefabPath::SinglePlayPartPrefix) + std::string(EnumName(type->GearPartType))
                : std::string();
}

int GearPicture::TierCount(const GearGradeData& grade) {
    int count = 0;
    bool anyDigit = false;
    for (const char c : EnumName(grade.GearGradeType)) {
        // The cast matters because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            continue;
        anyDigit = true;
        // Digits join from left to right: "Epic12" gives 1, then 1 * 10 + 2 = 12.
        count = count * 10 + (c - '0');
    }
    return anyDigit ? count : 0;
}

}  // namespace tqv
