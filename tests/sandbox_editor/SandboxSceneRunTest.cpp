// The real client opens the sandbox scene directly, headless, and ends cleanly with the editor made.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchFolder.h"

namespace tqv::test {
namespace {

#ifdef TQV_CLIENT_BINARY
// Compiled in only when TQV_CLIENT_BINARY is defined. The client runs through the shell, and the
// test then judges its exit status and the text it printed.
TEST(SandboxSceneRun, RunsHeadlessForItsFramesWithTheEditorMade) {
    ScratchFolder scratch("sandboxscene");
    const auto log = scratch.Path() / "output.txt";
    // Single quotes keep a path with spaces as one argument. 2>&1 comes after the redirect, so
    // error output lands in the same file.
    const std::string command = std::string(TQV_CLIENT_BINARY) +
                                " --scene Sandbox --headless --frames 300 --data-dir '" +
                                (scratch.Path() / "data").string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string output = text.str();
    // WEXITSTATUS means something only after a normal exit, so a run ended by a signal stops here.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("stopped after 300 frames in Sandbox"), std::string::npos) << output;
    EXPECT_NE(output.find("Load Assets Complete!"), std::string::npos) << output;
    EXPECT_EQ(output.find("DATA LOAD FAILED"), std::string::npos) << output;
}
#endif

}  // namespace
}  // namespace tqv::test
