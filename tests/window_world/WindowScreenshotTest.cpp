// The real client in a window under Xvfb, on autoplay against the real local server: the loading
// page, the run's first frame and the run's result are written as screenshots that show something
// and differ from each other; the run's frame shows the player's unit on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LocalPlayFixture.h"
#include "support/ScopedGlobals.h"
#include "window/DummyWindow.h"

namespace e2e {
namespace {

using platform::test::ReadScreenshot;
using platform::test::Screenshot;

constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
constexpr std::uint8_t kPlayerRing[] = {77, 255, 115};

int DistinctColours(const Screenshot& shot) {
    std::vector<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < shot.rgba.size() && seen.size() < 64; i += 4 * 97) {
        const std::uint32_t rgb = shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2];
        if (std::find(seen.begin(), seen.end(), rgb) == seen.end())
            seen.push_back(rgb);
    }
    return static_cast<int>(seen.size());
}

double DifferingShare(const Screenshot& a, const Screenshot& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty())
        return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        differing +=
            a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

int CountPlayerRing(const Screenshot& shot) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
        count += shot.rgba[i] == kPlayerRing[0] && shot.rgba[i + 1] == kPlayerRing[1] &&
                 shot.rgba[i + 2] == kPlayerRing[2];
    return count;
}

class WindowScreenshotTest : public LocalPlayFixture {
protected:
    // One window run under Xvfb as a new account, writing name.png; its screenshot, or none with
    // readBack false (several --screenshot-on write several files, which the caller reads).
    Screenshot Take(int port, const std::string& name, const std::vector<std::string>& options,
                    bool readBack = true) {
        const std::filesystem::path png = root_ / (name + ".png");
        std::vector<std::string> args{"-a",
                                      "-s",
                                      "-screen 0 1280x1440x24",
                                      TQV_CLIENT_BINARY,
                                      "--server",
                                      "http://127.0.0.1:" + std::to_string(port) + "/",
                                      "--data-dir",
                                      (root_ / ("client-" + name)).string(),
                                      "--screenshot",
                                      png.string()};
        args.insert(args.end(), options.begin(), options.end());
        ChildProcess client(kXvfbRun, args, root_ / (name + ".log"));
        client.ReadAll(std::chrono::seconds(300));
        EXPECT_EQ(client.Wait(std::chrono::seconds(30)), 0) << name;
        if (!readBack)
            return {};
        Screenshot shot = ReadScreenshot(png.string());
        EXPECT_EQ(shot.width, platform::Window::kLogicalWidth) << name;
        return shot;
    }
};

TEST_F(WindowScreenshotTest, TheLoadingPageARunAndItsResultAreDrawn) {
    if (!std::filesystem::exists(kXvfbRun))
        GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    const tqv::test::ScopedEnvironment renderer{"SDL_RENDER_DRIVER", "software"};
    // The X client libraries keep allocations until exit; the headless end-to-end tests check the
    // client's own leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck = (asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0";
    const tqv::test::ScopedEnvironment leaks{"ASAN_OPTIONS", noLeakCheck.c_str()};
    const int port = StartServer();
    ASSERT_GT(port, 0);
    const Screenshot loading = Take(port, "loading", {"--frames", "20"});
    // The run's first frame, whatever the machine's speed: its top bar shows.
    const Screenshot run =
        Take(port, "run", {"--autoplay", "--screenshot-on", "UISinglePlayTop", "--frames", "7200"});
    const Screenshot result = Take(
        port, "result", {"--autoplay", "--screenshot-on", "UISinglePlayResult/btnExit", "--frames", "30000"});

    for (const Screenshot* shot : {&loading, &run, &result})
        EXPECT_GT(DistinctColours(*shot), 4) << "a screenshot is blank";
    EXPECT_GT(DifferingShare(loading, run), 0.2);
    EXPECT_GT(DifferingShare(run, result), 0.2);
    EXPECT_GT(DifferingShare(loading, result), 0.2);
    EXPECT_GT(CountPlayerRing(run), 100) << "the player's unit is not on the run's frame";
    EXPECT_EQ(CountPlayerRing(loading), 0);
}

// One window session of a new account on autoplay: after its first run the lobby's chores open
// its screens, and the first frame showing each one is written. None is blank, and each differs
// from the lobby's main page.
TEST_F(WindowScreenshotTest, TheLobbyAndItsScreensAreDrawn) {
    if (!std::filesystem::exists(kXvfbRun))
        GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    const tqv::test::ScopedEnvironment renderer{"SDL_RENDER_DRIVER", "software"};
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck = (asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0";
    const tqv::test::ScopedEnvironment leaks{"ASAN_OPTIONS", noLeakCheck.c_str()};
    const int port = StartServer();
    ASSERT_GT(port, 0);
    const std::vector<std::string> screens{"UISinglePlayLobby/btnStart",
                                           "UISinglePlayQuestAchievementPopup",
                                           "UISinglePlayQuestAchievementResultPopup",
                                           "UISinglePlayGearPage",
                                           "UISinglePlayGearGradeUpPopup",
                                           "UISinglePlayShopPage",
                                           "UISinglePlayGachaResultPopup"};
    std::vector<std::string> options{"--autoplay", "--frames", "40000"};
    for (const std::string& screen : screens) {
        options.push_back("--screenshot-on");
        options.push_back(screen);
    }
    Take(port, "lobby", options, false);

    // Each picture is named after the last name of its path.
    const auto shotOf = [this](const std::string& path) {
        return ReadScreenshot(
            (root_ / ("lobby-" + path.substr(path.find_last_of('/') + 1) + ".png")).string());
    };
    const Screenshot lobby = shotOf(screens.front());
    EXPECT_GT(DistinctColours(lobby), 4) << "the lobby is blank";
    for (std::size_t i = 1; i < screens.size(); ++i) {
        const Screenshot shot = shotOf(screens[i]);
        EXPECT_EQ(shot.width, platform::Window::kLogicalWidth) << screens[i] << " was not written";
        EXPECT_GT(DistinctColours(shot), 4) << screens[i] << " is blank";
        EXPECT_GT(DifferingShare(lobby, shot), 0.05) << screens[i] << " looks like the lobby";
    }
}

}  // namespace
}  // namespace e2e
