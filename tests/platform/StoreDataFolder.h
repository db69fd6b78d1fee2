#pragma once
// A fresh, empty data folder for one test, made the application's data folder while it lives and
// removed afterwards. Tests run in parallel processes, so each gets its own folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/Paths.h"

class StoreDataFolder {
public:
    StoreDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tqv-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
        Use(root_ / "data");
    }
    ~StoreDataFolder() {
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    StoreDataFolder(const StoreDataFolder&) = delete;
    StoreDataFolder& operator=(const StoreDataFolder&) = delete;

    // The data folder in use; folders under Root() may be made the data folder with Use.
    std::filesystem::path Path() const { return platform::Paths::PersistentDataPath(); }
    const std::filesystem::path& Root() const { return root_; }
    void Use(const std::filesystem::path& folder) {
        platform::Paths::SetPersistentDataPath(folder);
        platform::KeyValueStore::Reload();
    }

private:
    std::filesystem::path root_;
};
