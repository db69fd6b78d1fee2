// tqv --scene: a registered scene runs headless for its frames and ends cleanly; an unknown one is
// a bad command line that lists the known scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "support/ScratchFolder.h"

namespace tqv::test {
namespace {

struct ClientRun {
    int exitCode = -1;
    std::string output;
};

ClientRun RunClient(const std::string& arguments, const ScratchFolder& scratch) {
    const auto log = scratch.Path() / "output.txt";
    const std::string command = std::string(TQV_CLIENT_BINARY) + " " + arguments + " --data-dir '" +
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
