#pragma once
// Shared set-up of the framework tests: a clean engine and clean managers before and after each
// test, and a temporary asset manifest that a test fills with its own groups.
#include <fstream>
#include <string>

#include "platform/Assets.h"
#include "support/EngineFixture.h"

namespace tqv::test {

class FrameworkFixture : public EngineFixture {
protected:
    FrameworkFixture() : EngineFixture("framework") {}

    void SetUp() override {
        ResetAll();
        std::filesystem::create_directories(Root() / "groups");
    }

    void TearDown() override { ResetAll(); }

    // Writes groups/<label>.json with the given JSON array of assets and reopens the manifest.
    void WriteGroup(const std::string& label, const std::string& assetsJson) {
        std::ofstream(Root() / "groups" / (label + ".json"))
            << R"({"label": ")" << label << R"(", "assets": )" << assetsJson << "}";
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
    }

    static void Frames(int count) { platform::Engine::Run(count); }
};

}  // namespace tqv::test
