/*
 * Drives the game in a window until the session ends. Each pass pumps events, steps the engine,
 * notes which awaited UI objects are visible, draws, saves their pictures and then gives the
 * session its turn. Measured steps sleep to the target rate; fixed steps never wait.
 */
#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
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
    // No target rate means no waiting, and the division below never meets zero.
    if (fps <= 0)
        return;
    // The wait counts from the frame's start, so work is included: at 50 fps, a frame that worked
    // 5 ms sleeps 15.
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / fps));
}

}  // namespace

std::string WindowLoop::Shot::FileFor(std::size_t index) const {
    if (on.size() <= 1)
        return file;
    const std::filesystem::path path(file);
    const std::string& target = on[index];
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string lastName = target.substr(target.find_last_of('/') + 1);
    return (path.parent_path() / (path.stem().string() + "-" + lastName + ".png")).string();
}

int WindowLoop::Run(platform::Window& window, StartupSession& session, const Shot& shot, bool fixedSteps) {
    Clock::time_point last = Clock::now();
    std::vector<bool> taken(shot.on.size(), false);
    bool failedToWrite = false;
    bool running = true;
    while (running) {
        const Clock::time_point frameStart = Clock::now();
        const float dt =
            fixedSteps ? HeadlessLoop::kFrameSeconds
                       : std::min(std::chrono::duration<float>(frameStart - last).count(), kMaxFrameSeconds);
        last = frameStart;
        window.PumpEvents();
        platform::Engine::Step(dt);
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < shot.on.size(); ++i) {
            if (!taken[i] && platform::UiDriver::IsVisible(shot.on[i]))
                shown.push_back(i);
        }
        // Drawn before the session's turn, which may press what the frame shows.
        const bool drawn =
            !fixedSteps || !shown.empty() || platform::Time::FrameCount() % kFixedStepsPerDraw == 0;
        if (drawn)
            window.Draw();
        for (const std::size_t i : shown) {
            // Marked even when the write fails, so it is tried once and the failure shows in the
            // exit code.
            taken[i] = true;
            if (!window.SaveScreenshot(shot.FileFor(i))) {
                std::cerr << "tqv: the screenshot could not be written to " << shot.FileFor(i) << '\n';
                failedToWrite = true;
            }
        }
        // all_of is true for an empty list, which would end a run without paths after one frame.
        const bool allTaken = !shot.on.empty() && std::ranges::all_of(taken, [](bool done) { return done; });
        running = session.AfterFrame() && !allTaken;
        if (!running && !drawn)
            window.Draw();
        if (running && !fixedSteps)
            WaitForNextFrame(frameStart);
    }
    int exitCode = session.ExitCode();
    for (std::size_t i = 0; i < shot.on.size(); ++i) {
        if (!taken[i])
            std::cerr << "tqv: no frame showed " << shot.on[i] << '\n';
    }
    // Closing picture: when no path was asked for, or the single one never showed.
    if (!shot.file.empty() && shot.on.size() <= 1 && !(shot.on.size() == 1 && taken[0]) &&
        !window.SaveScreenshot(shot.file)) {
        std::cerr << "tqv: the screenshot could not be written to " << shot.file << '\n';
        failedToWrite = true;
    }
    // The session's own failure code is kept.
    if (failedToWrite && exitCode == 0)
        exitCode = 1;
    platform::Application::Quitting().Invoke();
    return exitCode;
}

}  // namespace tqv::app
