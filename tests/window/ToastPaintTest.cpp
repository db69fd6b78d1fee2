/*
 * Opens a toast over a lobby button that fills the screen and checks that painting and clicking
 * agree on whether the toast is there. Labels paints the resolved layout and keeps only the texts,
 * ClickCentre sends a press and a release through the pointer, and RunSeconds moves the engine on
 * in fixed frames. SetUp ends with one engine step, so each test starts from a toast that has been
 * through a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTemplates.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "platform/Assets.h"
#include "platform/UiLayoutTestTree.h"
#include "platform/UiPointer.h"
#include "support/EngineFixture.h"
#include "window/UiPainter.h"

namespace tqv::test {
namespace {

using platform::test::kPhoneScreen;
// Half of the 720 by 1280 that the lobby button covers.
constexpr platform::Vector2 kCentre{360, 640};
constexpr float kFrame = 1.0f / 60;

// A lobby button fills the screen centre; the toast opens over it.
class ToastPaintTest : public EngineFixture {
protected:
    ToastPaintTest() : EngineFixture("window") {}

    void SetUp() override {
        ResetAll();
        RegisterFrameworkTemplates();
        WriteFile("groups/Template.json", R"({"label": "Template", "assets": [
            {"name": "UIParent", "type": "Template"}, {"name": "UIToast", "type": "Template"}]})");
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        LoadGroup("Template");
        platform::test::MakeButton("btnStart", platform::test::MakeCanvas("lobby"), &lobbyClicks,
                                   {.size = {720, 1280}});
        UIManager::Instance().Initialize();
        UIToast* toast = UIManager::Instance().GetUI<UIToast>();
        toast->SetText("NotLoadedAds");
        toast->Open();
        platform::Engine::Step(kFrame);
    }
    void TearDown() override { ResetAll(); }

    static std::vector<std::string> Labels() {
        std::vector<platform::UiDrawCommand> commands;
        platform::UiPainter::Paint(platform::UiLayout::Resolve(kPhoneScreen), nullptr, commands);
        std::vector<std::string> labels;
        for (const platform::UiDrawCommand& command : commands)
            if (command.kind == platform::UiDrawCommand::Kind::Label)
                labels.emplace_back(command.text);
        // The texts are copied into strings, so they outlive the local command list.
        return labels;
    }
    void ClickCentre() {
        pointer.Down(platform::UiLayout::Resolve(kPhoneScreen), kCentre);
        // The layout is resolved again for the release, which therefore meets the tree as the
        // press left it.
        pointer.Up(platform::UiLayout::Resolve(kPhoneScreen), kCentre);
    }
    // The cast drops the fraction and the added frame makes up for it: 1.01 seconds is 60.6
    // frames, cut to 60, so 61 are run.
    static void RunSeconds(float seconds) { platform::Engine::Run(static_cast<int>(seconds / kFrame) + 1); }

    platform::UiPointer pointer;
    int lobbyClicks = 0;
};

TEST_F(ToastPaintTest, AShownToastIsDrawnAndTakesTheClickOnIt) {
    EXPECT_EQ(Labels(), std::vector<std::string>{"NotLoadedAds"});
    ClickCentre();
    EXPECT_EQ(lobbyClicks, 0);
}

TEST_F(ToastPaintTest, AfterItsSlideOutTheToastIsNotDrawnAndTheClickReachesTheButtonBeneath) {
    RunSeconds(1.0f + UIToast::kSlideOutSeconds + 0.1f);  // a little past the end of the slide
    // The toast still counts as open here, so it is its place after the slide, not a close, that
    // keeps it from being drawn and from taking the click.
    ASSERT_TRUE(UIManager::Instance().GetUI<UIToast>()->IsOpen());
    EXPECT_EQ(Labels(), std::vector<std::string>{});
    ClickCentre();
    EXPECT_EQ(lobbyClicks, 1);
}

}  // namespace
}  // namespace tqv::test
