// The run's top bar, boss hp bars, floating level-up text and joystick, reached through the links
// the battle core uses.
#include "RunScreenFixture.h"
#include "battle/links/ILevelupText.h"
#include "battle/links/ISinglePlayJoystick.h"
#include "battle/links/ISinglePlayTop.h"
#include "framework/UIManager.h"
#include "platform/Animator.h"
#include "platform/Input.h"
#include "platform/Slider.h"
#include "platform/UiLayout.h"
#include "screens/run/SinglePlayJoystick.h"
#include "screens/run/UILevelupText.h"
#include "screens/run/UISinglePlayMobHpBar.h"
#include "screens/run/UISinglePlayTop.h"

namespace tqv::test {
namespace {

using platform::Input;
using platform::InputEvent;

// Drives the run's top bar, boss bars, level-up text and joystick through their links and reads
// the outcome from objects found by path or from the widget behind the link. Open shows a screen,
// while Get merely takes it: a top bar that was only taken stays hidden until Init. Button presses
// and the back key end up in the recorded calls. The joystick tests queue pointer events, which
// take effect when a frame is stepped, so a frame follows an event before its result is read.
class TopBar : public RunScreenFixture {
protected:
    ISinglePlayTop& Top() {
        ISinglePlayTop* top = ScreenLinks::Open<ISinglePlayTop>();
        EXPECT_NE(top, nullptr);
        return *top;
    }
    // Returns -1 for an object that is not found, a value outside the gauge's 0 to 1, so a wrong
    // path cannot pass as an empty gauge.
    static float SliderAt(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        return object ? object->GetComponent<platform::Slider>()->Value() : -1;
    }
};

TEST_F(TopBar, TimeMoneyExpLevelAndKillsReadAsTheBattleCoreSetsThem) {
    struct TimeCase {
        float seconds;
        const char* shown;
    };
    // Seconds are cut, not rounded: 59.9 stays at 00:59. Hours are dropped: 3725 s is 1 h 2 min 5
    // s and reads 02:05. A negative time reads as zero.
    const TimeCase times[] = {
        {0, "00:00"}, {59.9f, "00:59"}, {61.5f, "01:01"}, {3725, "02:05"}, {-3, "00:00"}};
    ISinglePlayTop& top = Top();
    for (const TimeCase& c : times) {
        top.SetTime(c.seconds);
        EXPECT_EQ(TextAt("UISinglePlayTop/textTime"), c.shown) << c.seconds;
    }
    struct MoneyCase {
        int money;
        const char* shown;
    };
    // Covers both sides of the first separator, 999 and 1000, a number with two separators, and a
    // negative one whose sign stays in front of the grouping.
    const MoneyCase monies[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-2500, "-2,500"}};
    for (const MoneyCase& c : monies) {
        top.SetMoney(c.money);
        EXPECT_EQ(TextAt("UISinglePlayTop/textMoney"), c.shown) << c.money;
    }
    top.SetExp(30, 120);
    EXPECT_EQ(TextAt("UISinglePlayTop/textExp"), "30 / 120");
    EXPECT_FLOAT_EQ(SliderAt("UISinglePlayTop/sliderExp"), 0.25f);
    top.SetExp(5, 0);  // a zero span reads as an empty gauge
    EXPECT_FLOAT_EQ(SliderAt("UISinglePlayTop/sliderExp"), 0.0f);
    top.SetLevel(12);
    top.SetKillScore(340);
    EXPECT_EQ(TextAt("UISinglePlayTop/textLevel"), "12");
    EXPECT_EQ(TextAt("UISinglePlayTop/textKillScore"), "340");
    // Hidden first and then shown, so both calls have to change something whatever state the gauge
    // began in.
    top.SetFeverVisible(false);
    EXPECT_FALSE(Visible("UISinglePlayTop/sliderFever"));
    top.SetFeverVisible(true);
    EXPECT_TRUE(Visible("UISinglePlayTop/sliderFever"));
    top.SetBossWarning();
    EXPECT_TRUE(dynamic_cast<UISinglePlayTop&>(top).warningAni->IsTriggerSet("boss"));
}

TEST_F(TopBar, AReturnedBossBarIsTakenAgainBeforeANewOneIsMade) {
    ISinglePlayTop& top = Top();
    ISinglePlayMobHpBar* first = top.GetMobHpBar();
    ISinglePlayMobHpBar* second = top.GetMobHpBar();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both bars are in use at once, so the second request must make a new one.
    EXPECT_NE(first, second);
    first->SetHpGauge(0.4f);
    EXPECT_FLOAT_EQ(dynamic_cast<UISinglePlayMobHpBar*>(first)->hpGauge->Value(), 0.4f);

    top.ReturnMobHpBar(first);
    // A returned bar is hidden but kept, which is why the pointer can still be used here.
    EXPECT_FALSE(dynamic_cast<UISinglePlayMobHpBar*>(first)->gameObject().ActiveSelf());
    ISinglePlayMobHpBar* third = top.GetMobHpBar();
    EXPECT_EQ(third, first);
    EXPECT_TRUE(dynamic_cast<UISinglePlayMobHpBar*>(third)->gameObject().ActiveSelf());
    // Three requests, two bars: the third was served by the returned one.
    EXPECT_EQ(dynamic_cast<UISinglePlayTop&>(top).mobHpBarContainer->ChildCount(), 2);
}

TEST_F(TopBar, TheBackKeyAsksForPauseAndThePauseButtonDoesTheSame) {
    Top();
    Frame();
    // The back key must turn into a pause request and leave the bar open. The button adds the
    // second entry, and the recording control does not really pause, so the bar can be checked
    // afterwards.
    UIManager::RequestClose();
    ASSERT_TRUE(platform::UiDriver::Click("UISinglePlayTop/btnPause"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RequestPauseResume", "RequestPauseResume"}));
    EXPECT_TRUE(Visible("UISinglePlayTop"));
}

TEST_F(TopBar, TheLevelUpTextHidesItselfAfterItsTime) {
    ILevelupText* text = ScreenLinks::Get<ILevelupText>();
    ASSERT_NE(text, nullptr);
    auto* widget = dynamic_cast<UILevelupText*>(text);
    text->ShowText();
    Frames(30);  // half a second of game time
    EXPECT_TRUE(widget->gameObject().ActiveSelf());
    // Shown at 30 frames and gone by 70, so it hides somewhere between 0.5 s and 1.17 s.
    Frames(40);
    EXPECT_FALSE(widget->gameObject().ActiveSelf());
    // Showing it again after it hid itself must work on the same object, since the link keeps
    // handing out this one.
    text->ShowText();
    EXPECT_TRUE(widget->gameObject().ActiveSelf());
    EXPECT_EQ(ScreenLinks::Get<ILevelupText>(), text) << "one text for the run";
}

// Takes the joystick through its link and steps one frame before the test begins, so the widget
// has run once before the first pointer event.
class Joystick : public RunScreenFixture {
protected:
    void SetUp() override {
        RunScreenFixture::SetUp();
        stick_ = ScreenLinks::Get<ISinglePlayJoystick>();
        ASSERT_NE(stick_, nullptr);
        Frame();
    }
    // Only queues the event; the caller steps a frame to have it handled. Pointer 0 is the first
    // finger unless another id is given.
    static void Pointer(InputEvent::Kind kind, platform::Vector2 at, int pointerId = 0) {
        InputEvent event{kind};
        event.position = at;
        event.pointerId = pointerId;
        Input::Queue(event);
    }
    SinglePlayJoystick& Widget() const { return *dynamic_cast<SinglePlayJoystick*>(stick_); }

    ISinglePlayJoystick* stick_ = nullptr;
};

TEST_F(Joystick, ADragGivesTheDirectionOnTheGroundScaledByItsTravelPastTheDeadZone) {
    EXPECT_FALSE(Widget().IsPadShown());
    // A drag on the screen and the direction it must give: screen x goes to x, screen y goes to z,
    // and y stays 0. The drag {60, 80} is 100 units long, so it gives full speed split into 0.6
    // and 0.8.
    struct Case {
        platform::Vector2 drag;
        platform::Vector3 dir;
    };
    // The pad is 200 wide: 100 units of travel is full speed.
    const Case cases[] = {
        {{9, 0}, {0, 0, 0}},      // within the dead zone
        {{10, 0}, {0.1f, 0, 0}},  // exactly at it: moves at 10 %
        {{0, 50}, {0, 0, 0.5f}},  // screen up is the ground's forward
        {{-300, 0}, {-1, 0, 0}},  // clamped to the pad
        {{60, 80}, {0.6f, 0, 0.8f}},
    };
    const platform::Vector2 origin{700, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        Pointer(InputEvent::Kind::PointerDown, origin);
        Frame();
        EXPECT_TRUE(Widget().IsPadShown());
        // The drag is added to the point of the press, so travel is measured from where the finger
        // went down and not from a fixed pad centre.
        Pointer(InputEvent::Kind::PointerMove, origin + c.drag);
        Frame();
        const platform::Vector3 dir = stick_->GetMoveDir();
        EXPECT_NEAR(dir.x, c.dir.x, 1e-4);
        EXPECT_EQ(dir.y, 0);
        EXPECT_NEAR(dir.z, c.dir.z, 1e-4);
        Pointer(InputEvent::Kind::PointerUp, origin + c.drag);
        Frame();
        EXPECT_FALSE(Widget().IsPadShown());
        // Letting go must bring back the zero direction and a centred knob at once, which also
        // gives the next case a neutral start.
        EXPECT_EQ(stick_->GetMoveDir(), platform::Vector3{});
        EXPECT_EQ(Widget().KnobPosition(), (platform::Vector2{0, 0}));
    }
}

TEST_F(Joystick, ASecondTouchFreezesTheKnobAndTheDirection) {
    Pointer(InputEvent::Kind::PointerDown, {500, 500});
    Frame();
    Pointer(InputEvent::Kind::PointerMove, {550, 500});
    Frame();
    EXPECT_NEAR(stick_->GetMoveDir().x, 0.5f, 1e-4);
    Pointer(InputEvent::Kind::PointerDown, {900, 900}, 1);
    Frame();
    // The first finger moves to 80 units above its press, which alone would give x 0 and z 0.8.
    // With a second finger down, x stays 0.5 and the knob stays at 50.
    Pointer(InputEvent::Kind::PointerMove, {500, 580});
    Frame();
    EXPECT_NEAR(stick_->GetMoveDir().x, 0.5f, 1e-4);
    EXPECT_NEAR(Widget().KnobPosition().x, 50, 1e-3);
}

TEST_F(Joystick, APressOnAButtonShowsNoPad) {
    // The pause button belongs to the top bar, so that screen has to be open for there to be a
    // button to press.
    ScreenLinks::Open<ISinglePlayTop>();
    Frame();
    platform::GameObject* pause = platform::UiDriver::Find("UISinglePlayTop/btnPause");
    ASSERT_NE(pause, nullptr);
    // The button's centre is worked out from the resolved layout, so the test still hits it when
    // the template moves it.
    const auto nodes = platform::UiLayout::Resolve({1920, 1080});
    platform::Vector2 centre{};
    for (const auto& node : nodes)
        if (node.object == pause)
            centre = {node.rect.x + node.rect.width / 2, node.rect.y + node.rect.height / 2};
    Pointer(InputEvent::Kind::PointerDown, centre);
    Frame();
    EXPECT_FALSE(Widget().IsPadShown());
}

}  // namespace
}  // namespace tqv::test

namespace tqv::test {
namespace {

TEST_F(TopBar, TheBarShowsOncePlayBeginsEvenWhenOnlyTaken) {
    ISinglePlayTop* top = ScreenLinks::Get<ISinglePlayTop>();
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(Visible("UISinglePlayTop"));
    top->Init();
    EXPECT_TRUE(Visible("UISinglePlayTop/textTime"));
}

}  // namespace
}  // namespace tqv::test
