#pragma once
// A temporary folder for loader tests with the asset root in <folder>/assets, so that entries may
// name files beside the root ("../tables/..."); removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace platform {

class AssetTestFolder {
public:
    AssetTestFolder() { std::filesystem::create_directories(Path() / "assets" / "groups"); }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::string Root() const { return (Path() / "assets").string(); }

    // Writes a file at a path relative to the asset root.
    void Write(const std::string& relative, const std::string& text) const {
        tqv::test::WriteFile((Path() / "assets" / relative).lexically_normal(), text);
    }
    void WriteGroup(const std::string& label, const std::string& json) const {
        Write("groups/" + label + ".json", json);
    }

private:
    tqv::test::ScratchFolder folder_{"assets"};
};

}  // namespace platform
