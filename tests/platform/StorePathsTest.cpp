/*
 * Checks where the platform layer puts its data and content folders, and how it names the
 * application and the system. Each test has a fresh StoreDataFolder, sets a path or an environment
 * variable, and reads the resolved folder back through Paths. Those settings belong to the whole
 * process, so TearDown clears the content root and the folder member clears the data path when it
 * is destroyed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "StoreDataFolder.h"
#include "platform/Paths.h"
#include "support/ScopedGlobals.h"

using platform::Paths;

namespace {

using tqv::test::ScopedEnvironment;

// Permission bits without the file type; a path that stat cannot read gives 0, which no
// expectation here accepts.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class StorePathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::SetContentRoot(""); }
    StoreDataFolder folder_;
};

TEST_F(StorePathsTest, ChosenDataFolderIsCreatedPrivateOnFirstUse) {
    auto chosen = folder_.Root() / "nested" / "data";
    Paths::SetPersistentDataPath(chosen);
    // Choosing a folder creates nothing. The PersistentDataPath call below makes it, so this check
    // has to come first.
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(Paths::PersistentDataPath(), chosen);
    EXPECT_EQ(ModeOf(chosen), 0700u);
    EXPECT_EQ(ModeOf(folder_.Root() / "nested"), 0700u);
}

TEST_F(StorePathsTest, DefaultDataFolderFollowsXdgThenHome) {
    ScopedEnvironment home("HOME", (folder_.Root() / "home").c_str());
    // Drops the folder the fixture chose, so that the default lookup runs.
    Paths::SetPersistentDataPath("");
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (folder_.Root() / "xdg").c_str());
        EXPECT_EQ(Paths::PersistentDataPath(), folder_.Root() / "xdg" / "tqv");
    }
    // An empty or relative XDG_DATA_HOME counts as unset, and HOME decides.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        SCOPED_TRACE(xdg == nullptr ? "unset" : xdg);
        ScopedEnvironment unset("XDG_DATA_HOME", xdg);
        Paths::SetPersistentDataPath("");
        EXPECT_EQ(Paths::PersistentDataPath(), folder_.Root() / "home" / ".local" / "share" / "tqv");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Root() / "home" / ".local" / "share" / "tqv"));
}

TEST_F(StorePathsTest, ContentRootIsChosenThenEnvironmentThenSourceTree) {
    {
        ScopedEnvironment unset("TQV_CONTENT_ROOT", nullptr);
        EXPECT_EQ(Paths::ContentRoot(), std::filesystem::path(TQV_SOURCE_DIR) / "content");
    }
    // Stays set to the end, so the last check shows that a chosen root wins over the environment.
    ScopedEnvironment root("TQV_CONTENT_ROOT", "/srv/tqv-content");
    EXPECT_EQ(Paths::ContentRoot(), "/srv/tqv-content");
    Paths::SetContentRoot(folder_.Root());
    EXPECT_EQ(Paths::ContentRoot(), folder_.Root());
}

TEST_F(StorePathsTest, DescribesTheApplicationAndSystem) {
    EXPECT_EQ(Paths::ApplicationVersion(), "1.0.0");
    EXPECT_EQ(Paths::PlatformName(), "Linux");
    std::string system = Paths::OperatingSystem();
    // rfind at position 0 tests for a prefix; two spaces mean three words.
    EXPECT_EQ(system.rfind("Linux ", 0), 0u) << system;
    EXPECT_EQ(std::count(system.begin(), system.end(), ' '), 2) << system;
}

}  // namespace
