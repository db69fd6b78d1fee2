#pragma once
// Plays by itself, as a player would: confirms the download, agrees to the terms, keeps the
// account saved on this device when two are offered, and closes warnings; then presses the lobby's
// start once, gives up a revival offer and leaves the run's result. In the run the unit walks and
// picks its skills by itself (GameSettings::AutoPlay). It never presses the loading page's retry
// button: a failed step ends an unattended run.
namespace tqv::app {

class AutoPlayer {
public:
    // After every frame, once the frame's outcome has been read.
    void Update();

private:
    bool startPressed_ = false;
};

}  // namespace tqv::app
