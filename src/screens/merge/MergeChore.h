#pragma once
// Autoplay's merge chore: from the lobby, open the gear page and its merge screen, merge every gear
// that can be merged when there is any, close the results and the screen, and go back to the main
// page. Any click that fails, or a screen that does not appear, ends the chore.
#include <string>

#include "screens/autoplay/AutoPlayChore.h"
#include "screens/autoplay/PageBarChoreSteps.h"
#include "screens/autoplay/ScreenEntry.h"

namespace tqv {

class MergeChore {
public:
    static constexpr int kOrder = 21;
    // Frames to wait for a screen to appear before giving up.
    static constexpr int kPatienceFrames = 30;
    static constexpr const char* kMergeButton = "UISinglePlayGearPage/btnGradeUp";

    void Begin();
    ChoreStatus Step();

private:
    enum class Stage { EnterGearPage, MergeAll, CloseResults, CloseMerge, BackToMain, Done };

    // Clicks the path and moves to next, or gives up (back to main) when the click fails.
    void ClickThen(const char* path, Stage next);
    // Waits for the path to show: true once it does; gives up after kPatienceFrames.
    bool Showing(const char* path);

    Stage stage = Stage::Done;
    // Entered once its merge button shows.
    ScreenEntry gearPage{pagebar::kGearButton, kMergeButton, kPatienceFrames,
                         "autoplay merge: '" + std::string(kMergeButton) + "' did not show"};
    int waited = 0;
    bool closedResult = false;
};

}  // namespace tqv
