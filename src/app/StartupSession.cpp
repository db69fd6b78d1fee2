/*
 * Runs after each frame and decides whether another one follows. It feeds the reporter, the
 * outcome and the auto player in that order, then checks the reasons to stop, each of which prints
 * a closing line. A session opened on a named scene skips all of that and watches only the scene,
 * the quit request and the frame limit. The exit code is read from the same state once the loop
 * has ended.
 */
#include "app/StartupSession.h"

#include "account/MyPlayer.h"
#include "app/RunReport.h"
#include "battle/RunSummary.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/UiDriver.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv::app {
namespace {

constexpr const char* kBattleScene = "SingleModeScene";
constexpr const char* kLobby = "UISinglePlayLobby";

// Gives 0 while no player data is ready.
int NowEnergy() {
    return MyPlayer::IsReady() ? MyPlayer::Instance().Spec()->NowEnergy() : 0;
}

}  // namespace

StartupSession::StartupSession(const AppOptions& options, bool interactive, std::ostream& out)
    : options_(options),
      unattended_(!interactive || options.autoplay),
      reporter_(out),
      outcome_(unattended_),
      autoPlayer_(options.runs) {}

bool StartupSession::AfterFrame() {
    ++frames_;
    if (!options_.scene.empty())
        return AfterSceneFrame();
    reporter_.Update();
    outcome_.Update();
    ReportRuns();
    // Matches part of the name, so any scene whose name contains the battle scene's counts. The
    // flag stays set after the scene is left.
    if (const platform::Scene* scene = platform::SceneManager::ActiveScene();
        scene && scene->Name().find(kBattleScene) != std::string::npos)
        enteredRun_ = true;
    if (outcome_.Current() != StartupOutcome::State::Running && !outcomeReported_) {
        outcomeReported_ = true;
        const bool succeeded = outcome_.Current() == StartupOutcome::State::Succeeded;
        reporter_.Print((succeeded ? "done: " : "failed: ") + outcome_.Message());
        // Unattended, a failure ends the session, and so does a success with no runs to play. With
        // a player present it goes on.
        if (unattended_ && !(succeeded && PlaysRuns()))
            return false;
    }
    if (options_.autoplay)
        autoPlayer_.Update();
    // The lobby must be visible, so a last run is not cut off while its result is still showing.
    if (outcomeReported_ && PlaysRuns() && platform::UiDriver::IsVisible(kLobby)) {
        if (enteredRun_ && autoPlayer_.Finished())
            return Finish("back in the lobby after the run");
        // Judged only after the chores are done, when the auto player's next step would be to
        // press start.
        if (autoPlayer_.ChoresDone() && NowEnergy() < UISinglePlayLobby::kStartEnergy)
            return Finish("not enough energy to start a run");
    }
    if (platform::Engine::QuitRequested()) {
        // The auto player may have closed the warning since the update above, and that can bring
        // the quit request. A second look reports it as a failure and not as a plain quit.
        outcome_.Update();
        if (!outcomeReported_ && outcome_.Current() == StartupOutcome::State::Failed)
            return Finish("failed: " + outcome_.Message());
        return Finish("quit");
    }
    // Tested last, so an outcome reached on the final frame is still reported. As frames_ is
    // raised first, a limit of 1 stops after one frame.
    if (options_.frames && frames_ >= *options_.frames)
        return Finish("stopped after " + std::to_string(frames_) + " frames");
    return true;
}

bool StartupSession::AfterSceneFrame() {
    const platform::Scene* scene = platform::SceneManager::ActiveScene();
    // Stays true once the scene has been active, as ExitCode depends on it after the loop.
    sceneOpened_ = sceneOpened_ || (scene && scene->Name() == options_.scene);
    if (platform::Engine::QuitRequested())
        return Finish("quit");
    if (options_.frames && frames_ >= *options_.frames) {
        if (!sceneOpened_)
            return Finish("failed: the scene " + options_.scene + " did not open");
        return Finish("stopped after " + std::to_string(frames_) + " frames in " + options_.scene);
    }
    return true;
}

// Without a registered battle scene there is nothing to play, and an autoplay session ends at the
// login.
bool StartupSession::PlaysRuns() const {
    return options_.autoplay && outcome_.Current() == StartupOutcome::State::Succeeded &&
           platform::SceneManager::IsRegistered(kBattleScene);
}

void StartupSession::ReportRuns() {
    if (RunSummary::Count() == runsReported_)
        return;
    runsReported_ = RunSummary::Count();
    if (const auto summary = RunSummary::Last())
        reporter_.PrintRaw(RunReport::Line(*summary));
}

// Returns false so that AfterFrame can print its last line and stop the loop in one statement.
bool StartupSession::Finish(const std::string& line) {
    reporter_.Print(line);
    return false;
}

// An undecided start-up, such as one stopped by the frame limit, gives 0. In scene mode 0 means
// the scene did open, whatever ended the session.
int StartupSession::ExitCode() const {
    if (!options_.scene.empty())
        return sceneOpened_ ? 0 : 1;
    return outcome_.Current() == StartupOutcome::State::Failed ? 1 : 0;
}

}  // namespace tqv::app
