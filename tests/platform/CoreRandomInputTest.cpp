/*
 * Covers random ranges and seeding, the input state that queued events produce, and the
 * replaceable wall clock. Random tests draw many values or compare seeded sequences. Input tests
 * queue events and then step the engine, since an event shows in the queries only after a step;
 * some state lasts one frame and some until changed or reset. The scoped helpers put a seed or
 * clock in place for the enclosing block.
 */
#include <set>

#include "CoreTestSupport.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "support/ScopedGlobals.h"

namespace platform::test {
namespace {

TEST(CoreRandomTest, IntegerRangeExcludesTheMaximum) {
    Random random(7);
    std::set<int> seen;
    // 2000 draws over five values make it practically impossible to miss one, so the set shows
    // both that -2 is reachable and that 3 is not.
    for (int i = 0; i < 2000; ++i)
        seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(random.Next(1), 0);
    // The width of this range, 4294967295, does not fit a signed 32-bit integer, so computing it
    // as an int would overflow.
    int wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(CoreRandomTest, FloatRangeStaysWithinBothEnds) {
    Random random(11);
    for (int i = 0; i < 2000; ++i) {
        float value = random.Range(-1.5f, 2.5f);
        EXPECT_GE(value, -1.5f);
        EXPECT_LE(value, 2.5f);
        double unit = random.NextDouble();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(CoreRandomTest, SeedMakesSequencesRepeat) {
    auto draw = [](Random& random) {
        std::vector<double> values;
        // Each value adds an integer draw to a fractional one, so both kinds have to repeat for
        // the sequences to match.
        for (int i = 0; i < 20; ++i)
            values.push_back(random.Range(0, 1000) + random.Value());
        return values;
    };
    Random a(123);
    Random b(999);
    auto first = draw(a);
    // The generator was built from another seed, so matching the first sequence shows that Seed
    // replaces the whole state.
    b.Seed(123);
    EXPECT_EQ(draw(b), first);
    a.Seed(124);
    EXPECT_NE(draw(a), first);

    int shared = 0;
    {
        // The inner block ends this seed's scope before the same seed is installed again, so the
        // two draws come from separate installations.
        tqv::test::ScopedRandomSeed seeded(5);
        shared = Random::Engine().Range(0, 1 << 30);
    }
    tqv::test::ScopedRandomSeed seededAgain(5);
    EXPECT_EQ(Random::Engine().Range(0, 1 << 30), shared);
}

class CoreInputTest : public EngineTest {};

TEST_F(CoreInputTest, KeyDownLastsExactlyOneFrame) {
    Input::Queue({InputEvent::Kind::KeyDown, KeyCode::Space});
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Engine::Step(kShortFrame);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::FrameEvents().size(), 1u);

    Input::Queue({InputEvent::Kind::KeyDown, KeyCode::Space});  // repeat while held
    Engine::Step(kShortFrame);
    // A repeated down event for a key already held counts as no new press, though the key still
    // reads as held.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    Input::Queue({InputEvent::Kind::KeyUp, KeyCode::Space});
    Engine::Step(kShortFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Engine::Step(kShortFrame);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::FrameEvents().empty());
}

TEST_F(CoreInputTest, KeyDownIsSeenByUpdate) {
    int presses = 0;
    // Adds 1 for each frame in which the press is seen, so three frames must total 1.
    GameObject::Create("player")->AddComponent<OnUpdate>(
        [&] { presses += Input::GetKeyDown(KeyCode::Escape); });
    Input::Queue({InputEvent::Kind::KeyDown, KeyCode::Escape});
    Engine::Run(3, kShortFrame);
    EXPECT_EQ(presses, 1);
}

TEST_F(CoreInputTest, PointerButtonsPositionAndAxes) {
    InputEvent down{InputEvent::Kind::PointerDown, KeyCode::Mouse1};
    down.position = {10, 20};
    InputEvent axis{InputEvent::Kind::Axis};
    axis.axis = "Horizontal";
    axis.value = -1;
    InputEvent scroll{InputEvent::Kind::Scroll};
    scroll.value = 2;
    for (const auto& e : {down, axis, scroll})
        Input::Queue(e);
    Engine::Step(kShortFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.0f);

    Engine::Step(kShortFrame);
    EXPECT_TRUE(Input::GetMouseButton(1));
    // An axis keeps its last value without new events, while the scroll value falls back to zero
    // after its frame.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);

    Engine::Reset();
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(CoreWallClockTest, FixedClockReplacesTheSystemClock) {
    const SystemTime moment = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1};
    auto fixed = std::make_shared<FixedWallClock>(moment, std::chrono::hours(9), "Asia/Seoul");
    tqv::test::ScopedWallClock fixedInstalled(fixed);
    // The clock is moved after it was installed, and the change shows because the installed clock
    // is this same shared object.
    fixed->Advance(std::chrono::seconds(30));
    EXPECT_EQ(WallClock::Current().UtcNow(), moment + std::chrono::seconds(30));
    EXPECT_EQ(WallClock::Current().TimeZoneId(), "Asia/Seoul");
    // A null clock selects the system one, even while the fixed clock's scope is still open.
    tqv::test::ScopedWallClock systemInstalled(nullptr);
    EXPECT_FALSE(WallClock::Current().TimeZoneId().empty());
    EXPECT_GT(WallClock::Current().UtcNow(), moment);
}

}  // namespace
}  // namespace platform::test
