#pragma once
// A fresh, empty data folder for one test, made the application's data folder while it lives and
// removed afterwards.
#include <filesystem>

#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "support/ScratchFolder.h"

class StoreDataFolder {
public:
    StoreDataFolder() { Use(Root() / "data"); }
    ~StoreDataFolder() {
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
    }
    StoreDataFolder(const StoreDataFolder&) = delete;
    StoreDataFolder& operator=(const StoreDataFolder&) = delete;

    // The data folder in use; folders under Root() may be made the data folder with Use.
    std::filesystem::path Path() const { return platform::Paths::PersistentDataPath(); }
    const std::filesystem::path& Root() const { return root_.Path(); }
    void Use(const std::filesystem::path& folder) {
        platform::Paths::SetPersistentDataPath(folder);
        platform::KeyValueStore::Reload();
    }

private:
    tqv::test::ScratchFolder root_{"store"};
};
