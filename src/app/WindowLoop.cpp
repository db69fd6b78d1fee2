#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include "app/HeadlessLoop.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/UiDriver.h"
#include "window/Window.h"

namespace tqv::app {
namespace {

using Clock = std::chrono::steady_clock;

void WaitForNextFrame(Clock::time_point frameStart) {
    const int fps = platform::Time::TargetFrameRate();
    if (fps <= 0)
        return;
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / fps));
}

}  // namespace

int WindowLoop::Run(platform::Window& window, StartupSession& session, const Shot& shot, bool fixedSteps) {
    Clock::time_point last = Clock::now();
    bool running = true;
    while (running) {
        const Clock::time_point frameStart = Clock::now();
        const float dt =
            fixedSteps ? HeadlessLoop::kFrameSeconds
                       : std::min(std::chrono::duration<float>(frameStart - last).count(), kMaxFrameSeconds);
        last = frameStart;
        window.PumpEvents();
        platform::Engine::Step(dt);
        const bool shown = !shot.on.empty() && platform::UiDriver::IsVisible(shot.on);
        // Drawn before the session's turn, which may press what the frame shows.
        const bool drawn = !fixedSteps || shown || platform::Time::FrameCount() % kFixedStepsPerDraw == 0;
        if (drawn)
            window.Draw();
        running = session.AfterFrame() && !shown;
        if (!running && !drawn)
            window.Draw();
        if (running && !fixedSteps)
            WaitForNextFrame(frameStart);
    }
    int exitCode = session.ExitCode();
    if (!shot.file.empty() && !window.SaveScreenshot(shot.file)) {
        std::cerr << "tqv: the screenshot could not be written to " << shot.file << '\n';
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    platform::Application::Quitting().Invoke();
    return exitCode;
}

}  // namespace tqv::app
