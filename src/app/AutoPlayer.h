#pragma once
// Plays by itself, as a player would: confirms the download, agrees to the terms, keeps the
// account saved on this device when two are offered, and closes warnings; gives up a revival
// offer and leaves the run's result. At each visit of the lobby it does the screens' chores
// (AutoPlayChores: claims, gear, gacha...) once no request is in flight, then presses start while
// fewer runs than asked have finished. In the run the unit walks and picks its skills by itself
// (GameSettings::AutoPlay). It never presses the loading page's retry button: a failed step ends
// an unattended run.
namespace tqv::app {

class AutoPlayer {
public:
    explicit AutoPlayer(int runs = 1) : runs_(runs) {}

    // After every frame, once the frame's outcome has been read.
    void Update();

    // The lobby's chores of this visit are done.
    bool ChoresDone() const { return inLobby_ && choresDone_; }
    // Back in the lobby with the chores done and every run played.
    bool Finished() const;

private:
    bool CloseDialogs();
    void VisitLobby();

    int runs_;
    bool inLobby_ = false;
    bool choresDone_ = false;
    bool startPressed_ = false;
};

}  // namespace tqv::app
