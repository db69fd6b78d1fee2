/*
 * Pushes raw SDL events into the queue and checks what reaches widgets, Input and InputMethod. The
 * helpers build one event each from a point, key or text, and nothing happens to it until Frame
 * pumps the window and then steps the engine. Several events may wait for the same frame, so their
 * order in the queue is part of many checks. The close test pumps without a step, because it looks
 * only at the window's reaction.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "DummyWindow.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputMethod.h"
#include "platform/ScrollList.h"
#include "platform/UiLayoutTestTree.h"
#include "platform/UiPointerHandler.h"
#include "screens/run/SinglePlayJoystick.h"

namespace platform::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// Only the key code is filled in; the other fields of the event stay zero.
void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void PushFinger(Uint32 type, SDL_FingerID finger, Vector2 screen) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Point p = WindowPoint(screen);
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    // SDL reports fingers as fractions of the window, not in pixels: pixel 180 of a window 360
    // wide becomes 0.5.
    event.tfinger.x = static_cast<float>(p.x) / static_cast<float>(width);
    event.tfinger.y = static_cast<float>(p.y) / static_cast<float>(height);
    SDL_PushEvent(&event);
}

void PushText(Uint32 type, const char* utf8) {
    SDL_Event event{};
    event.type = type;
    // The two event types keep their text in different members of the event union. SDL_strlcpy
    // cuts a text that is too long and still ends it with a zero.
    if (type == SDL_TEXTINPUT)
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    else
        SDL_strlcpy(event.edit.text, utf8, sizeof(event.edit.text));
    SDL_PushEvent(&event);
}

// Notes the callbacks in the order they arrive, so a test can compare the whole sequence and not
// just counts.
class RecordingHandler : public Component, public UiPointerHandler {
public:
    std::vector<std::string> heard;
    void OnPointerEnter() override { heard.push_back("enter"); }
    void OnPointerExit() override { heard.push_back("exit"); }
    void OnPointerClick() override { heard.push_back("click"); }
};

class WindowInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // InputMethod is used through static functions, so a focused field or a composition mode
        // would otherwise carry over from one test to the next.
        InputMethod::Reset();
        ASSERT_TRUE(window.Open("tqv test"));
        canvas = MakeCanvas("popup");
    }
    void TearDown() override {
        window.Close();
        InputMethod::Reset();
        UiTest::TearDown();
    }
    // Pumping comes first so that the step already sees the input of its own frame.
    void Frame() {
        window.PumpEvents();
        Engine::Step(kFrame);
    }

    ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    Window window;
    GameObject* canvas = nullptr;
};

TEST_F(WindowInputTest, TheMouseEntersClicksAndLeavesAWidget) {
    GameObject* card = MakeNode("card", canvas, {.size = {200, 200}});
    card->AddComponent<Image>();
    auto* handler = card->AddComponent<RecordingHandler>();
    PushMouseMove({360, 640});
    PushClick({360, 640});
    // The card spans 260 to 460 across and 540 to 740 up, so this point is outside it.
    PushMouseMove({600, 1200});
    PushMouseMove({360, 640});
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_PushEvent(&leave);
    Frame();
    // All events were pumped in one frame, yet none are merged: each move in or out is heard. The
    // last exit comes from the pointer leaving the window while it was over the card.
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"enter", "click", "exit", "enter", "exit"}));
}

TEST_F(WindowInputTest, TheWheelScrollsTheListUnderThePointer) {
    GameObject* listObject = MakeNode("mailList", canvas, {.size = {600, 600}});
    listObject->AddComponent<Image>();
    auto* list = listObject->AddComponent<ScrollList>();
    list->Setup(
        [](Transform& content) {
            GameObject* row = GameObject::Create("slot", &content);
            row->AddComponent<RectTransform>()->sizeDelta = {600, 100};
            return row;
        },
        nullptr, 100, 6);
    list->SetCount(50);

    // The wheel event itself is given no position, so the pointer has to be over the list first.
    PushMouseMove({360, 640});
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2;
    SDL_PushEvent(&wheel);
    Frame();
    // Two steps of the wheel towards the user move the list by two rows, so row 2 is now on top,
    // while the axis keeps the negative sign.
    EXPECT_EQ(list->FirstVisible(), 2);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), -2.0f);
}

TEST_F(WindowInputTest, NumberKeysAndEscapeArePressedForOneFrame) {
    for (SDL_Keycode key : {SDLK_1, SDLK_2, SDLK_3, SDLK_ESCAPE})
        PushKey(SDL_KEYDOWN, key);
    Frame();
    for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Escape})
        EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(key);
    // No key was released, so in the second frame the key is still held but no longer newly
    // pressed.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha1));
}

TEST_F(WindowInputTest, MovementKeysSteerTheRunStickWhileNoFingerDrags) {
    auto* stick = GameObject::Create("joystick")->AddComponent<tqv::SinglePlayJoystick>();
    struct Case {
        std::vector<SDL_Keycode> held;
        Vector3 dir;
    };
    // About 0.707 on each axis, so that a diagonal push has length 1, the same as a straight one.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {{SDLK_w}, {0, 0, 1}},
        {{SDLK_DOWN}, {0, 0, -1}},
        {{SDLK_a, SDLK_UP}, {-diagonal, 0, diagonal}},
        {{SDLK_d, SDLK_RIGHT}, {1, 0, 0}},  // two keys of one side are one push
        {{SDLK_a, SDLK_d}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys held: " << c.held.size() << ", first " << c.held[0]);
        for (SDL_Keycode key : c.held)
            PushKey(SDL_KEYDOWN, key);
        Frame();
        const Vector3 dir = stick->GetMoveDir();
        EXPECT_NEAR(dir.x, c.dir.x, 1e-5);
        EXPECT_EQ(dir.y, 0);
        EXPECT_NEAR(dir.z, c.dir.z, 1e-5);
        // Letting go of the keys and running a frame brings the stick back to zero, and keeps held
        // keys out of the next case.
        for (SDL_Keycode key : c.held)
            PushKey(SDL_KEYUP, key);
        Frame();
        EXPECT_EQ(stick->GetMoveDir(), Vector3{});
    }
}

TEST_F(WindowInputTest, TheFirstFingerIsThePointerAndOthersOnlyCountAsTouches) {
    int clicks = 0;
    MakeButton("btnStart", canvas, &clicks, {.size = {200, 200}});
    PushFinger(SDL_FINGERDOWN, 7, {360, 640});
    // Finger 8 raises the touch count only; had it moved the pointer, the position below would be
    // near 50 instead of 360.
    PushFinger(SDL_FINGERDOWN, 8, {50, 50});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The tolerance covers the cut to whole pixels on the way through the window's scale.
    EXPECT_NEAR(Input::MousePosition().x, 360, 2);

    PushFinger(SDL_FINGERUP, 8, {50, 50});
    // SDL's own mouse copy of a finger is not a second pointer.
    SDL_Event copied{};
    // Marked as coming from touch, this release must be ignored. Taken as real, it would let go of
    // the button while finger 7 is down, and its zero coordinates would move the pointer.
    copied.type = SDL_MOUSEBUTTONUP;
    copied.button.which = SDL_TOUCH_MOUSEID;
    copied.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&copied);
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the primary finger is still down";
    EXPECT_NEAR(Input::MousePosition().x, 360, 2);

    PushFinger(SDL_FINGERUP, 7, {360, 640});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, AFocusedFieldTakesTheComposedTextAndTellsTheInputMethod) {
    auto* field =
        MakeNode("textId", canvas, {.size = {400, 80}, .position = {0, 300}})->AddComponent<InputField>();
    int clicks = 0;
    MakeButton("btnLogin", canvas, &clicks, {.size = {200, 100}, .position = {0, -300}});
    EXPECT_FALSE(SDL_IsTextInputActive());

    // The field's centre: 300 above the middle of the screen at 640.
    PushClick({360, 940});
    Frame();
    EXPECT_EQ(InputMethod::EditedField(), field);
    EXPECT_TRUE(SDL_IsTextInputActive());

    PushText(SDL_TEXTEDITING, "\xE3\x85\x8E");  // ㅎ, still being composed
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);       // the input method's own while it composes
    Frame();
    EXPECT_EQ(InputMethod::CompositionString(), "\xE3\x85\x8E");
    EXPECT_EQ(field->GetText(), "");

    PushText(SDL_TEXTINPUT, "\xED\x95\x9C");  // 한, composed
    PushText(SDL_TEXTINPUT, "a");
    // The keystroke now belongs to the field, as nothing is being composed. It removes the "a"
    // just typed and leaves the three-byte character before it whole, which also shows that texts
    // and keys of one frame are applied in queue order.
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(InputMethod::CompositionString(), "");
    EXPECT_EQ(field->GetText(), "\xED\x95\x9C");

    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    // A single click on the button, 300 below the middle, does two things: it ends the editing,
    // which reports the final text, and it still counts as a click.
    PushClick({360, 340});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ended, "\xED\x95\x9C");
    EXPECT_EQ(InputMethod::EditedField(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowInputTest, WithCompositionOffNothingIsComposed) {
    MakeNode("textPassword", canvas, {.size = {400, 80}})->AddComponent<InputField>();
    PushClick({360, 640});
    Frame();
    // Switched off only after the field has taken the focus, so the mode must also hold for a
    // field already being edited.
    InputMethod::SetCompositionMode(ImeCompositionMode::Off);
    PushText(SDL_TEXTEDITING, "\xE3\x85\x8E");
    Frame();
    EXPECT_EQ(InputMethod::CompositionString(), "");
}

TEST_F(WindowInputTest, ClosingTheWindowCallsTheCloseHandlerOnceAndAQuitAloneQuits) {
    int asked = 0;
    window.SetCloseHandler([&] { ++asked; });
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&close);
    // Both events go through one pump: the close is left to the handler, and the quit that follows
    // it must not end the engine.
    SDL_PushEvent(&quit);  // SDL follows the last window's close with a quit
    window.PumpEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Engine::QuitRequested());

    // The same event as before, but now with no close ahead of it, so it does request the quit and
    // the handler is not asked again.
    SDL_PushEvent(&quit);  // a signal, or the session ending
    window.PumpEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
}  // namespace platform::test
