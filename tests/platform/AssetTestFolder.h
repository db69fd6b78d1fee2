#pragma once
// A temporary folder for loader tests with the asset root in <folder>/assets, so that entries may
// name files beside the root ("../tables/..."); removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace platform {

class AssetTestFolder {
public:
    AssetTestFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("tqv-assets-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_ / "assets" / "groups");
    }
    ~AssetTestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    AssetTestFolder(const AssetTestFolder&) = delete;
    AssetTestFolder& operator=(const AssetTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Root() const { return (path_ / "assets").string(); }

    // Writes a file at a path relative to the asset root.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = (path_ / "assets" / relative).lexically_normal();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteGroup(const std::string& label, const std::string& json) const {
        Write("groups/" + label + ".json", json);
    }

private:
    std::filesystem::path path_;
};

}  // namespace platform
