#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiLayoutTestTree.h"
#include "platform/UiPointer.h"
#include "platform/UiPointerHandler.h"

namespace platform::test {
namespace {

// Writes what it hears as "enter:<object>", "exit:<object>" or "click:<object>".
class RecordingHandler : public Component, public UiPointerHandler {
public:
    std::vector<std::string>* heard = nullptr;
    void OnPointerEnter() override { heard->push_back("enter:" + gameObject().Name()); }
    void OnPointerExit() override { heard->push_back("exit:" + gameObject().Name()); }
    void OnPointerClick() override { heard->push_back("click:" + gameObject().Name()); }
};

constexpr Vector2 kOnIcon{360, 640};
constexpr Vector2 kOnPanelOnly{360 + 150, 640};
constexpr Vector2 kOutside{5, 5};

class UiPointerHandlerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("canvas");
        panel = MakeNode("panel", canvas, {.size = {400, 400}});
        panel->AddComponent<Image>();
        icon = MakeNode("icon", panel, {.size = {100, 100}});
        icon->AddComponent<Image>();
        Listen(panel);
        Listen(icon);
    }
    void Listen(GameObject* object) { object->AddComponent<RecordingHandler>()->heard = &heard; }
    std::vector<std::string> Drain() { return std::exchange(heard, {}); }

    void Move(Vector2 point) { pointer.Move(UiLayout::Resolve(kPhoneScreen), point); }
    void Down(Vector2 point) { pointer.Down(UiLayout::Resolve(kPhoneScreen), point); }
    void Up(Vector2 point) { pointer.Up(UiLayout::Resolve(kPhoneScreen), point); }

    UiPointer pointer;
    GameObject* panel = nullptr;
    GameObject* icon = nullptr;
    std::vector<std::string> heard;
};

using Events = std::vector<std::string>;

TEST_F(UiPointerHandlerTest, EnterAndExitFollowThePointerDeepestFirst) {
    Move(kOnIcon);
    EXPECT_EQ(Drain(), (Events{"enter:icon", "enter:panel"}));
    Move(kOnIcon);
    EXPECT_EQ(Drain(), Events{}) << "staying on an object is no new enter";
    Move(kOnPanelOnly);
    EXPECT_EQ(Drain(), Events{"exit:icon"});
    Move(kOnIcon);
    Move(kOutside);
    EXPECT_EQ(Drain(), (Events{"enter:icon", "exit:icon", "exit:panel"}));

    Move(kOnIcon);
    Drain();
    pointer.Leave();
    EXPECT_EQ(Drain(), (Events{"exit:icon", "exit:panel"})) << "leaving the window exits everything";
}

TEST_F(UiPointerHandlerTest, AClickReachesTheNearestHandlerOnlyWhenPressAndReleaseLandOnOneObject) {
    struct Case {
        const char* name;
        Vector2 down, up;
        Events clicks;
    };
    const Case cases[] = {
        {"on the icon", kOnIcon, kOnIcon, {"click:icon"}},
        {"on the panel", kOnPanelOnly, kOnPanelOnly, {"click:panel"}},
        {"dragged off the icon", kOnIcon, kOnPanelOnly, {}},
        {"outside", kOutside, kOutside, {}},
    };
    for (const Case& c : cases) {
        Down(c.down);
        Up(c.up);
        Events clicks;
        for (const std::string& event : Drain())
            if (event.starts_with("click:"))
                clicks.push_back(event);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(UiPointerHandlerTest, AClickOnAChildWithoutAHandlerGoesUpToItsParent) {
    icon->GetComponent<RecordingHandler>()->SetEnabled(false);
    Down(kOnIcon);
    Up(kOnIcon);
    EXPECT_EQ(Drain(), (Events{"enter:panel", "click:panel"})) << "a disabled handler hears nothing";
}

}  // namespace
}  // namespace platform::test
