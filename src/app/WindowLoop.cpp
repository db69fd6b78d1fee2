#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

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

int WindowLoop::Run(platform::Window& window, StartupSession& session, const std::string& screenshot,
                    const std::string& screenshotOn) {
    Clock::time_point last = Clock::now();
    bool running = true;
    while (running) {
        const Clock::time_point frameStart = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), kMaxFrameSeconds);
        last = frameStart;
        window.PumpEvents();
        platform::Engine::Step(dt);
        window.Draw();
        const bool shown = !screenshotOn.empty() && platform::UiDriver::IsVisible(screenshotOn);
        running = session.AfterFrame() && !shown;
        if (running)
            WaitForNextFrame(frameStart);
    }
    int exitCode = session.ExitCode();
    if (!screenshot.empty() && !window.SaveScreenshot(screenshot)) {
        std::cerr << "tqv: the screenshot could not be written to " << screenshot << '\n';
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    platform::Application::Quitting().Invoke();
    return exitCode;
}

}  // namespace tqv::app
