#pragma once
// Autoplay's first lobby chore: it clears what the lobby's opening flow puts in front of the
// player, so that the later chores find the lobby free. It closes the level-up reward popup, taps
// through the new-content popup, and plays each tutorial through by tapping its highlighted
// button (skipping it when it runs longer than kTutorialTaps taps), then closes what the tutorial
// opened; an announcement or tutorial that the lobby holds back while a screen is open above it
// gets that screen closed by the back key (cancelling the leave question once the key reaches the
// lobby). It is done once the lobby has nothing left to claim, announce or teach.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class LobbyPopupsChore {
public:
    static constexpr int kOrder = 0;
    static constexpr int kTutorialTaps = 8;
    // Frames it waits for the lobby's flow in all before it gives up.
    static constexpr int kFrameLimit = 1200;

    static AutoPlayChore Make();

    void Begin();
    ChoreStatus Step();

private:
    // Closes what a tutorial's taps left open above the lobby, or anything open above it while
    // content waits to be announced or taught; true when it acted.
    bool CloseLeftovers(bool contentQueued);

    int frames_ = 0;
    int tutorialTaps_ = 0;
    // The back key reached the lobby, which asked whether to leave: nothing is left to close.
    bool backReachedLobby_ = false;
};

}  // namespace tqv
