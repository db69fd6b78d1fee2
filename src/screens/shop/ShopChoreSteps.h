#pragma once
// What the shop's autoplay chores share: the way into the shop page from the page bar.
#include <optional>

#include "screens/autoplay/AutoPlayChore.h"
#include "screens/autoplay/ScreenEntry.h"

namespace tqv::shop {

// Frames a chore waits for a screen or a reply before it gives that step up.
inline constexpr int kChoreWaitFrames = 300;

// Presses the page bar's shop button and waits for the shop page.
ScreenEntry ShopPageEntry();
// One step of the entry: none once the shop page shows, else what the chore reports (done at once
// when the page bar cannot open the shop, back on the main page when the shop did not show).
std::optional<ChoreStatus> EnterShopPage(ScreenEntry& entry);

}  // namespace tqv::shop
