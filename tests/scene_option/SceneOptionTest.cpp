// tqv --scene: a registered scene runs headless for its frames and ends cleanly, and in a window
// (under Xvfb) draws something; an unknown one is a bad command line that lists the known scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "support/ScratchFolder.h"
#include "window/DummyWindow.h"

namespace tqv::test {
namespace {

struct ClientRun {
    int exitCode = -1;
    std::string output;
};

// prefix: what the command line starts with before the client (an environment, a wrapper).
ClientRun RunClient(const std::string& arguments, const ScratchFolder& scratch,
                    const std::string& prefix = "") {
    const auto log = scratch.Path() / "output.txt";
    const std::string command = prefix + std::string(TQV_CLIENT_BINARY) + " " + arguments + " --data-dir '" +
                                (scratch.Path() / "data").string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class SceneOption : public ::testing::TestWithParam<const char*> {
protected:
    ScratchFolder scratch_{"sceneoption"};
};

TEST_P(SceneOption, RunsHeadlessForItsFramesAndEndsCleanly) {
    const ClientRun run =
        RunClient(std::string("--scene ") + GetParam() + " --headless --frames 300", scratch_);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("stopped after 300 frames in ") + GetParam()), std::string::npos)
        << run.output;
}

TEST(SceneOptionWindow, TheTileMapIsDrawn) {
    ScratchFolder scratch("sceneoption");
    constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(kXvfbRun))
        GTEST_SKIP() << "Xvfb is not installed";
    const auto png = scratch.Path() / "shot.png";
    const ClientRun run =
        RunClient(std::string("--scene LandTileMap --frames 60 --screenshot '") + png.string() + "'", scratch,
                  // X's client libraries (D-Bus, GL) keep allocations past exit; the headless runs
                  // above keep the leak check on the client's own code.
                  std::string("SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ") +
                      kXvfbRun + " -a ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const platform::test::Screenshot shot = platform::test::ReadScreenshot(png.string());
    ASSERT_GT(shot.width, 0);
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 97) {
        const std::uint32_t rgb = shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2];
        if (std::find(colours.begin(), colours.end(), rgb) == colours.end())
            colours.push_back(rgb);
    }
    // The checkered ground with plots and their decorations on it.
    EXPECT_GT(colours.size(), 3u) << "the screenshot is blank";
}

INSTANTIATE_TEST_SUITE_P(TileMapScenes, SceneOption, ::testing::Values("LandTileMap", "TileGenerator"));

TEST(SceneOptionRefusal, AnUnknownSceneIsABadCommandLineListingTheKnownOnes) {
    ScratchFolder scratch("sceneoption");
    const ClientRun run = RunClient("--scene Nowhere --headless --frames 5", scratch);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("tqv: unknown scene 'Nowhere'; known scenes: "), std::string::npos)
        << run.output;
    for (const char* known : {"LandTileMap", "TQVLoadingScene", "TQVMainScene"})
        EXPECT_NE(run.output.find(known), std::string::npos) << known;
}

TEST(SceneOptionRefusal, TheOptionNeedsAName) {
    const auto parsed = app::AppOptions::Parse({"--scene"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, "--scene needs a value");
    EXPECT_NE(app::AppOptions::HelpText().find("--scene NAME"), std::string::npos);
}

}  // namespace
}  // namespace tqv::test
