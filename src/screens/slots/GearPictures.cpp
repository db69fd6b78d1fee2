/*
 * Turns a gear's grade and part into sprite keys and tier pips for the gear slots. It holds no
 * state: names come from the enum tables and each call recomputes them.
 */
#include "screens/slots/GearPictures.h"

#include <cctype>

#include "data/EnumInfo.h"
#include "framework/TemplatePath.h"
#include "platform/GameObject.h"

namespace tqv {

std::string GearPictures::GradeFrame(GearGradeType grade) {
    return PrefabPath::GetSinglePlayGradeKey(EnumName(grade));
}

std::string GearPictures::PartIcon(GearPartType part) {
    return std::string(PrefabPath::SinglePlayPartPrefix) + std::string(EnumName(part));
}

int GearPictures::TierCount(GearGradeType grade) {
    int count = 0;
    // Digits add up in decimal, so "Elite2" gives 2 and a name ending in 12 would give 12.
    for (const char c : EnumName(grade))
        if (std::isdigit(static_cast<unsigned char>(c)))
            count = count * 10 + (c - '0');
    return count;
}

void GearPictures::ShowTiers(const std::vector<platform::GameObject*>& tiers, GearGradeType grade) {
    const int count = TierCount(grade);
    for (int i = 0; i < static_cast<int>(tiers.size()); ++i)
        if (tiers[i])
            tiers[i]->SetActive(i < count);
}

}  // namespace tqv
