#pragma once
// What the buddy screens share: grade names and frames, the buddy's figure, owned amounts, the
// price texts and the account fields every lobby analytics event ends with.
#include <cstdint>
#include <string>
#include <vector>

#include "data/BuddyData.h"
#include "data/BuddySkillData.h"
#include "data/CurrencyType.h"
#include "framework/AnalyticsParameter.h"

namespace platform {
class SkeletonAnimation;
}

namespace tqv {

class PlayerBuddy;

namespace buddylook {

// The grade's member name ("SSR").
std::string GradeName(BuddyGradeType grade);
// The grade frame picture: "BuddyGrade" and the grade's member name.
std::string GradeFrame(BuddyGradeType grade);
// Clears the view's skeleton; when the asset skelName + "_SkeletonData" exists, shows it with the
// buddy's skin, "idle" looping. A missing asset leaves the view empty.
void ShowFigure(platform::SkeletonAnimation* view, const BuddyData& buddyData);
// The account's buddy of that table id; none when not owned or without an account.
PlayerBuddy* OwnedBuddy(int buddyDataId);
// The first skill of the buddy; none (logged) when it has none or the table lacks it.
const BuddySkillData* FirstSkill(const BuddyData& buddyData);
// The owned amount of the currency; 0 when not held.
std::int64_t OwnedAmount(CurrencyType currencyType);
// "owned/cost" with grouped digits, the owned part red when it is short.
std::string PriceText(std::int64_t owned, std::int64_t cost);
// "PlayerLevel" (text), "PlayerGold" and "PlayerDia" (64-bit).
std::vector<AnalyticsParameter> AccountParameters();

}  // namespace buddylook
}  // namespace tqv
