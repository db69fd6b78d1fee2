#pragma once
// The pictures of a gear grade shared by the reward displays: grade frame, part icon and the
// number of tier pips read from the digits of the grade's name.
#include <string>

namespace tqv {

struct GearGradeData;

struct GearPicture {
    // "SinglePlayGrade" + the grade's member name without digits.
    static std::string GradeFrame(const GearGradeData& grade);
    // "SinglePlayPart" + the part's member name; empty when the gear type has no row.
    static std::string PartIcon(const GearGradeData& grade);
    // The number formed by the digits of the grade's name ("Epic2" 2); 0 without digits.
    static int TierCount(const GearGradeData& grade);
};

}  // namespace tqv
