/*
 * Checks how a point on the screen finds a control and how pointer input then works it. Tests
 * build canvases in code, UiLayout::Resolve turns them into a list of placed nodes, and UiRaycast
 * and UiPointer take that list together with a point. UiPointer remembers the pressed control and
 * the focused input field between calls, so the order of Down, Move, Up and Type matters. The
 * screen is 720 by 1280 with y growing upwards.
 */
#include <gtest/gtest.h>

#include "UiLayoutTestTree.h"
#include "platform/UiPointer.h"
#include "platform/UiRaycast.h"

namespace platform::test {
namespace {

// The middle of the screen, where nodes made without a position of their own lie.
constexpr Vector2 kCentre{360, 640};
// Clear of every control these tests place, so a press here is a miss.
constexpr Vector2 kEmptyCorner{5, 5};

class UiLayoutHitTest : public UiTest {
protected:
    // The layout is resolved anew for each half of the click, so the release sees any change that
    // the press made to the tree.
    void Click(Vector2 point) {
        pointer.Down(UiLayout::Resolve(kPhoneScreen), point);
        pointer.Up(UiLayout::Resolve(kPhoneScreen), point);
    }
    Selectable* At(Vector2 point) { return UiRaycast::SelectableAt(UiLayout::Resolve(kPhoneScreen), point); }

    UiPointer pointer;
    // Buttons count into these through pointers. They belong to the fixture, so they keep their
    // totals when a test resets the engine midway.
    int underClicks = 0;
    int overClicks = 0;
};

TEST_F(UiLayoutHitTest, TheTopmostButtonUnderThePointerIsPressed) {
    GameObject* lobby = MakeCanvas("lobby");
    MakeButton("under", lobby, &underClicks, {.size = {300, 300}});
    Button* over = MakeButton("over", lobby, &overClicks, {.size = {100, 100}});

    EXPECT_EQ(At(kCentre), over);
    Click(kCentre);
    // The larger button spans x 210 to 510 and the smaller one ends at 410, so 480 lies on the
    // larger alone.
    Click({360 + 120, 640});  // only the larger button lies there
    Click(kEmptyCorner);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1);
    // The bare canvas is no target, and a miss is reported as -1.
    EXPECT_EQ(UiRaycast::TopmostTarget(UiLayout::Resolve(kPhoneScreen), kEmptyCorner), -1);

    // A canvas with a higher sorting order is on top even when it comes first in the hierarchy.
    Engine::Reset();
    GameObject* popup = MakeCanvas("popup", 5);
    Button* ok = MakeButton("ok", popup, &overClicks);
    MakeButton("start", MakeCanvas("lobby"), &underClicks);
    EXPECT_EQ(At(kCentre), ok);
}

TEST_F(UiLayoutHitTest, APressOnALabelReachesTheButtonItBelongsTo) {
    GameObject* lobby = MakeCanvas("lobby");
    Button* start = MakeButton("btnStart", lobby, &overClicks, {.size = {200, 80}});
    GameObject* label =
        MakeNode("label", &start->gameObject(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    // The label covers the whole button and lies above it, so the press has to be passed up to the
    // button that contains it.
    label->AddComponent<Text>()->text = "Start";

    Click(kCentre);
    EXPECT_EQ(overClicks, 1);
}

TEST_F(UiLayoutHitTest, WhatCannotTakeAHitLetsThePressThrough) {
    GameObject* lobby = MakeCanvas("lobby");
    Button* under = MakeButton("under", lobby, &underClicks);
    // From here on, each addition lies over the button at the centre and is unable to take a hit
    // for a different reason.
    MakeButton("inactive", lobby, &overClicks)->gameObject().SetActive(false);
    MakeNode("decoration", lobby)->AddComponent<Image>()->raycastTarget = false;
    GameObject* fading = MakeNode("fading", lobby);
    // Set on the group, but it must also hold for the button inside it.
    fading->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeButton("inFading", fading, &overClicks);
    GameObject* hiddenImage = MakeNode("disabledImage", lobby);
    hiddenImage->AddComponent<Image>()->SetEnabled(false);

    EXPECT_EQ(At(kCentre), under);
    Click(kCentre);
    EXPECT_EQ(underClicks, 1);
    EXPECT_EQ(overClicks, 0);
}

TEST_F(UiLayoutHitTest, ALockedButtonOrBlockedGroupOnTopTakesThePressWithoutActing) {
    struct Case {
        const char* what;
        // Run after the button below has been made, so the cover comes later in the hierarchy and
        // lies on top.
        std::function<void(GameObject& lobby)> coverWith;
    };
    const Case cases[] = {
        {"a button that is not interactable",
         [this](GameObject& lobby) { MakeButton("locked", &lobby, &overClicks)->interactable = false; }},
        {"a button whose component is disabled",
         [this](GameObject& lobby) { MakeButton("disabled", &lobby, &overClicks)->SetEnabled(false); }},
        {"a button in a group that is not interactable",
         [this](GameObject& lobby) {
             GameObject* popup = MakeNode("popup", &lobby);
             // The flag is on the parent, so the button has to be refused because of its group.
             popup->AddComponent<CanvasGroup>()->interactable = false;
             MakeButton("ok", popup, &overClicks);
         }},
        {"a dimmed backdrop", [](GameObject& lobby) { MakeNode("dim", &lobby)->AddComponent<Image>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's canvas, so there is one cover in the tree at a time.
        Engine::Reset();
        GameObject* lobby = MakeCanvas("lobby");
        MakeButton("under", lobby, &underClicks);
        c.coverWith(*lobby);
        // No pressable control is found although a button lies at this point: the cover takes the
        // hit and shields it.
        EXPECT_EQ(At(kCentre), nullptr);
        Click(kCentre);
    }
    // The counters run on through all the cases, so zero means that no click got through in any of
    // them.
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(overClicks, 0);
}

TEST_F(UiLayoutHitTest, AClickActsOnlyWhenThePointerGoesUpOverTheButtonItWentDownOn) {
    GameObject* lobby = MakeCanvas("lobby");
    MakeButton("left", lobby, &underClicks, {.position = {-200, 0}});
    MakeButton("right", lobby, &overClicks, {.position = {200, 0}});
    // The centre is at x 360, so positions of -200 and 200 put the buttons at 160 and 560.
    Vector2 left{160, 640}, right{560, 640};

    pointer.Down(UiLayout::Resolve(kPhoneScreen), left);
    pointer.Up(UiLayout::Resolve(kPhoneScreen), right);
    // A press that began on nothing must not click the button it is released over.
    pointer.Down(UiLayout::Resolve(kPhoneScreen), kEmptyCorner);
    pointer.Up(UiLayout::Resolve(kPhoneScreen), right);
    EXPECT_EQ(underClicks + overClicks, 0);

    pointer.Down(UiLayout::Resolve(kPhoneScreen), left);
    // Leaving the button in mid-press does not cancel the click; what counts is where the pointer
    // went down and where it goes up.
    pointer.Move(UiLayout::Resolve(kPhoneScreen), kEmptyCorner);
    pointer.Up(UiLayout::Resolve(kPhoneScreen), left);
    EXPECT_EQ(underClicks, 1);
    EXPECT_EQ(overClicks, 0);
}

TEST_F(UiLayoutHitTest, TogglesFlipAndSlidersFollowThePointer) {
    GameObject* settings = MakeCanvas("settings");
    // 300 above the centre, so its middle is at y 940, the point clicked below.
    GameObject* vibrationObject = MakeNode("vibration", settings, {.position = {0, 300}});
    auto* vibration = vibrationObject->AddComponent<Toggle>();
    std::vector<bool> changes;
    vibration->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    GameObject* volumeObject = MakeNode("volume", settings, {.size = {400, 40}});
    auto* volume = volumeObject->AddComponent<Slider>();

    Click({360, 940});
    Click({360, 940});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // The slider is 400 wide and starts at x 160, so 260 is 100 of 400 along, or 0.25 of its range
    // from 0 to 1.
    Click({260, 640});  // a quarter along the slider
    EXPECT_FLOAT_EQ(volume->Value(), 0.25f);
    pointer.Down(UiLayout::Resolve(kPhoneScreen), {360, 640});
    // The drag goes on outside the slider, and even off the 720-wide screen, with the value held
    // at its maximum.
    pointer.Move(UiLayout::Resolve(kPhoneScreen), {900, 640});  // beyond the end
    EXPECT_FLOAT_EQ(volume->Value(), 1.0f);
    pointer.Up(UiLayout::Resolve(kPhoneScreen), {900, 640});
    // The left end of the slider: if it still followed the pointer, the value would drop to 0.
    pointer.Move(UiLayout::Resolve(kPhoneScreen), {160, 640});  // released: no longer follows
    EXPECT_FLOAT_EQ(volume->Value(), 1.0f);
}

TEST_F(UiLayoutHitTest, AClickedInputFieldTakesTypedTextUntilTheEditEnds) {
    GameObject* form = MakeCanvas("form");
    auto* name = MakeNode("name", form, {.size = {400, 60}})->AddComponent<InputField>();
    std::vector<std::string> edits, ends;
    name->onValueChanged.AddListener([&](const std::string& text) { edits.push_back(text); });
    name->onEndEdit.AddListener([&](const std::string& text) { ends.push_back(text); });

    // No field has the focus yet, so the text goes nowhere.
    pointer.Type("ignored");
    EXPECT_EQ(name->GetText(), "");
    Click(kCentre);
    ASSERT_EQ(pointer.Focused(), name);
    pointer.Type("K");
    pointer.Type("é");
    pointer.Type("x");
    pointer.Backspace();
    pointer.Backspace();  // the two bytes of the accented letter go together
    EXPECT_EQ(name->GetText(), "K");
    // Each key and each backspace reports the whole text, not just the part that changed.
    EXPECT_EQ(edits, (std::vector<std::string>{"K", "Ké", "Kéx", "Ké", "K"}));

    pointer.EndEdit();
    EXPECT_EQ(pointer.Focused(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"K"}));

    Click(kCentre);
    // The second edit goes on from the K already there; clicking the field does not clear it.
    pointer.Type("i");
    Click(kEmptyCorner);  // pressing elsewhere ends the edit too
    EXPECT_EQ(ends, (std::vector<std::string>{"K", "Ki"}));
    EXPECT_EQ(pointer.Focused(), nullptr);
}

TEST_F(UiLayoutHitTest, TheWheelScrollsTheListUnderThePointer) {
    GameObject* mail = MakeCanvas("mail");
    GameObject* listObject = MakeNode("mailList", mail, {.size = {600, 600}});
    listObject->AddComponent<Image>();
    auto* list = listObject->AddComponent<ScrollList>();
    // Rows are 100 high and the list is 600 high, so six rows fill it.
    list->Setup(
        [](Transform& content) {
            GameObject* row = GameObject::Create("UIMailSlot", &content);
            row->AddComponent<RectTransform>()->sizeDelta = {600, 100};
            row->AddComponent<Image>();
            return row;
        },
        nullptr, 100, 6);
    list->SetCount(50);

    // One row for each step, and negative steps go towards the end of the list: -3 takes the first
    // visible row from 0 to 3.
    pointer.Scroll(UiLayout::Resolve(kPhoneScreen), kCentre, -3);
    EXPECT_EQ(list->FirstVisible(), 3);
    pointer.Scroll(UiLayout::Resolve(kPhoneScreen), kCentre, 1);
    EXPECT_EQ(list->FirstVisible(), 2);
    // The list covers y 340 to 940, so the pointer is off it here and nothing moves.
    pointer.Scroll(UiLayout::Resolve(kPhoneScreen), kEmptyCorner, -3);
    EXPECT_EQ(list->FirstVisible(), 2);
}

}  // namespace
}  // namespace platform::test
