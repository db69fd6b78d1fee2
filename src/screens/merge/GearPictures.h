#pragma once
// The picture keys and tier pips of gear and joker slots: the grade frame "SinglePlayGrade" + the
// grade's name without digits, the part icon "SinglePlayPart" + the part's name, and pip i shown
// when i is below the number in the grade's name.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumInfo.h"
#include "data/GearGradeType.h"
#include "data/GearPartType.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace tqv::GearPictures {

inline std::string WithoutDigits(std::string_view name) {
    std::string letters;
    for (const char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            letters += c;
    return letters;
}

inline std::string GradeKey(GearGradeType grade) {
    return "SinglePlayGrade" + WithoutDigits(EnumName(grade));
}

inline std::string PartKey(GearPartType part) {
    return "SinglePlayPart" + std::string(EnumName(part));
}

// The number in a grade's name ("Elite2" 2, "Epic0" 0); 0 without digits.
inline int TierCount(GearGradeType grade) {
    int count = 0;
    for (const char c : EnumName(grade))
        if (std::isdigit(static_cast<unsigned char>(c)))
            count = count * 10 + (c - '0');
    return count;
}

inline void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

inline void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

inline void ShowTiers(const std::vector<platform::GameObject*>& tiers, int count) {
    for (int i = 0; i < static_cast<int>(tiers.size()); ++i)
        Show(tiers[i], i < count);
}

}  // namespace tqv::GearPictures
