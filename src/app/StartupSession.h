#pragma once
// One run of the client as the loops see it: after every frame it reports the start-up, reads the
// outcome, lets the auto player act, and says whether to go on; at the end it gives the exit code.
//
// A run ends when the game quits, when --frames frames have passed, or when the outcome is decided
// and nobody is there to go on by hand (headless, or --autoplay). On --autoplay, when the build
// has the battle scene, a successful login goes on to play one run (the first chapter of a new
// account, or the lobby's start) and the session ends back in the lobby after it. Every finished
// run prints its summary line. Exit code 1 when the outcome failed, else 0.
//
// A session opened on a scene (--scene) has no start-up to report: it ends when the game quits or
// --frames frames have passed, with exit code 1 when the scene could not be loaded.
#include <ostream>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoPlayer.h"
#include "app/StartupOutcome.h"
#include "app/StartupReporter.h"

namespace tqv::app {

class StartupSession {
public:
    // interactive: a player sits at a window.
    StartupSession(const AppOptions& options, bool interactive, std::ostream& out);

    // False when the run is over.
    bool AfterFrame();
    int ExitCode() const;

private:
    bool Finish(const std::string& line);
    // Autoplay goes on past the login to play a run.
    bool PlaysRuns() const;
    void ReportRuns();
    bool AfterSceneFrame();

    const AppOptions& options_;
    bool unattended_;
    StartupReporter reporter_;
    StartupOutcome outcome_;
    AutoPlayer autoPlayer_;
    long frames_ = 0;
    bool outcomeReported_ = false;
    int runsReported_ = 0;
    // The battle scene has been active: a lobby seen afterwards is the one the run returned to.
    bool enteredRun_ = false;
    // --scene: the asked scene has been the active one.
    bool sceneOpened_ = false;
};

}  // namespace tqv::app
