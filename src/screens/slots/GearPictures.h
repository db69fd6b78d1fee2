#pragma once
// The picture keys shared by every gear display: the grade frame, the part icon and the tier pips.
#include <string>
#include <vector>

#include "data/GearGradeType.h"
#include "data/GearPartType.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class GearPictures {
public:
    // "SinglePlayGrade" + the grade's name without digits ("SinglePlayGradeElite" for Elite2).
    static std::string GradeFrame(GearGradeType grade);
    // "SinglePlayPart" + the part's name ("SinglePlayPartWP").
    static std::string PartIcon(GearPartType part);
    // The number in the grade's name (Elite2 2, Epic0 0); 0 for a name without digits.
    static int TierCount(GearGradeType grade);
    // Pip i shown exactly when i is below the grade's tier count; missing pips are passed over.
    static void ShowTiers(const std::vector<platform::GameObject*>& tiers, GearGradeType grade);
};

}  // namespace tqv
