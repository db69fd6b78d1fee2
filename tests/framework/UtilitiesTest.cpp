/*
 * Checks the conversion of byte colour channels with a percent alpha, and the reading of a text
 * asset's contents from a loaded group.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/Utilities.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

TEST(UtilitiesColourTest, RgbaTakesAlphaInPercent) {
    // Colour channels are divided by 255 but alpha by 100, so 50 gives 0.5.
    EXPECT_EQ(Utilities::RgbaToColor(255, 255, 255, 100), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(Utilities::RgbaToColor(255, 0, 0, 50), (platform::Color{1, 0, 0, 0.5f}));
}

class UtilitiesLoadDataTest : public FrameworkFixture {};

TEST_F(UtilitiesLoadDataTest, ReadsTheTextAssetOfALoadedGroup) {
    WriteFile("data/LocalizeData.xml", "<rows/>");
    WriteGroup("Data", R"([{"name": "LocalizeData", "type": "TextAsset", "file": "data/LocalizeData.xml"}])");
    LoadGroup("Data");

    EXPECT_EQ(Utilities::LoadData("Data", "LocalizeData"), "<rows/>");
    EXPECT_EQ(Utilities::LoadData("", "LocalizeData"), std::nullopt);
    // A name the group does not list gives nullopt, not an error or blank text.
    EXPECT_EQ(Utilities::LoadData("Data", "Missing"), std::nullopt);
}

}  // namespace
}  // namespace tqv::test
