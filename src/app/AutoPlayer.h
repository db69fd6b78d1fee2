#pragma once
// Plays the start-up by itself, as a player would: confirms the download, agrees to the terms,
// keeps the account saved on this device when two are offered, and closes warnings. It never
// presses the loading page's retry button: a failed step ends an unattended run.
namespace tqv::app {

class AutoPlayer {
public:
    // After every frame, once the frame's outcome has been read.
    void Update();
};

}  // namespace tqv::app
