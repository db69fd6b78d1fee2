#include "app/StartupSession.h"

#include "platform/Engine.h"

namespace tqv::app {

StartupSession::StartupSession(const AppOptions& options, bool interactive, std::ostream& out)
    : options_(options),
      unattended_(!interactive || options.autoplay),
      reporter_(out),
      outcome_(unattended_) {}

bool StartupSession::AfterFrame() {
    ++frames_;
    reporter_.Update();
    outcome_.Update();
    if (outcome_.Current() != StartupOutcome::State::Running && !outcomeReported_) {
        outcomeReported_ = true;
        const bool succeeded = outcome_.Current() == StartupOutcome::State::Succeeded;
        reporter_.Print((succeeded ? "done: " : "failed: ") + outcome_.Message());
        if (unattended_)
            return false;
    }
    if (options_.autoplay)
        autoPlayer_.Update();
    if (platform::Engine::QuitRequested()) {
        outcome_.Update();
        if (!outcomeReported_ && outcome_.Current() == StartupOutcome::State::Failed)
            return Finish("failed: " + outcome_.Message());
        return Finish("quit");
    }
    if (options_.frames && frames_ >= *options_.frames)
        return Finish("stopped after " + std::to_string(frames_) + " frames");
    return true;
}

bool StartupSession::Finish(const std::string& line) {
    reporter_.Print(line);
    return false;
}

int StartupSession::ExitCode() const {
    return outcome_.Current() == StartupOutcome::State::Failed ? 1 : 0;
}

}  // namespace tqv::app
