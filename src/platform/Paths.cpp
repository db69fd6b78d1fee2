/*
 * Resolves the data and content folders, preferring a path set by the program, then the
 * environment, then a default. The settings live in one shared state whose mutex each folder
 * function holds for its whole call. The default data folder is worked out once and kept, while
 * the fallback for the content root is looked up again on each call.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/EngineLog.h"
#include "platform/PrivateFiles.h"

namespace platform {
namespace {

struct PathState {
    std::mutex mutex;
    std::filesystem::path dataPath;  // empty: not resolved yet
    bool dataPathChosen = false;     // set through SetPersistentDataPath
    bool dataPathPrepared = false;   // creation tried (an error is logged once)
    std::filesystem::path contentRoot;
};

// The local static is built on the first call, so it is ready even when another file's static
// initialiser asks for a path.
PathState& State() {
    static PathState state;
    return state;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset. An empty HOME would otherwise turn the data
    // folder into the relative path .local/share/tqv.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = Environment("HOME"))
        return *home;
    // The entry belongs to the C library and a later call may overwrite it, so the folder is
    // copied into the returned path.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path DefaultDataPath() {
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "tqv";
    return HomeFolder() / ".local" / "share" / "tqv";
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Once filled, the path no longer follows changes of HOME or XDG_DATA_HOME; setting an empty
    // path makes the next call resolve it again.
    if (!state.dataPathChosen && state.dataPath.empty())
        state.dataPath = DefaultDataPath();
    if (!state.dataPathPrepared) {
        // Set before the attempt, so a failure is not retried on each call. The path is returned
        // even then, so a caller can't take the folder's existence for granted.
        state.dataPathPrepared = true;
        std::string error;
        if (!PrivateFiles::CreateFolders(state.dataPath, error))
            EngineLog::Error("Paths: " + error);
    }
    return state.dataPath;
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.dataPath = path;
    state.dataPathChosen = !path.empty();
    // A new path needs its own folder, which is created at the next read and not here.
    state.dataPathPrepared = false;
}

std::filesystem::path Paths::ContentRoot() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.contentRoot.empty())
        return state.contentRoot;
    if (auto root = Environment("TQV_CONTENT_ROOT"))
        return *root;
    return std::filesystem::path(TQV_SOURCE_DIR) / "content";
}

void Paths::SetContentRoot(const std::filesystem::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.contentRoot = path;
}

std::string Paths::ApplicationVersion() {
    return "1.0.0";
}

std::string Paths::PlatformName() {
    return "Linux";
}

std::string Paths::OperatingSystem() {
    utsname name{};
    if (::uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

}  // namespace platform
