// Damage numbers and self-returning effects taken from the pool as the run takes them, and the
// small battle components.
#include "BattleBuddyFixture.h"
#include "battle/AtkEffect.h"
#include "battle/AtkEffectUI.h"
#include "battle/ChangeIntensityMultiplier.h"
#include "battle/SinglePlayDamage.h"
#include "battle/SinglePlayJoystickBtn.h"
#include "battle/SinglePlaySkeletonEventListener.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Camera.h"
#include "platform/ParticleSystem.h"
#include "platform/Text.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

// Gives the tests a camera and a canvas but no run: numbers and effects are taken from the pool
// directly and their positions are checked against the camera.
class HitFeedbackTest : public BattleBuddyFixture {
protected:
    void SetUp() override {
        BattleBuddyFixture::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 10, -10});
        camera = cameraObject->AddComponent<platform::Camera>();
        canvas = GameObject::Create("damageCanvas");
    }
    static ObjectPoolManager& Pool() { return ObjectPoolManager::Instance(); }
    // True when the object is pooled exactly once: the next take gives it, the one after does not.
    static bool PooledOnce(const std::string& name, GameObject* object) {
        // An object returned twice would come out of both takes, which the second comparison
        // catches. Neither take is put back, so afterwards the object is out of the pool and a
        // later take of that name gives another one.
        GameObject* first = Pool().Get("IngameRes", name);
        GameObject* second = Pool().Get("IngameRes", name);
        return first == object && second != object;
    }
    Vector3 ScreenPoint(const Vector3& world) const {
        Vector3 screen = camera->WorldToScreenPoint(world);
        // Depth is dropped because numbers and screen effects are expected at z = 0 on the canvas.
        screen.z = 0;
        return screen;
    }
    static const platform::Text& NumberText(const SinglePlayDamage& number) {
        return *number.textDamage.Get();
    }

    platform::Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(HitFeedbackTest, MobNumberFollowsTheDamageTextSettingAndTheDamage) {
    struct Case {
        int setting;  // -1: never stored
        float damage;
        bool shown;
    };
    // A setting that was never stored counts as on, and 0 hides the number. Damage of 0 or less
    // shows nothing even when the setting is on.
    const Case cases[] = {
        {-1, 12345.6f, true}, {1, 7, true}, {0, 12345.6f, false}, {1, 0, false}, {-1, -3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting) + " " + std::to_string(c.damage));
        // Both calls are needed: the stored value goes first, then the cached one, so that a
        // setting from the previous case cannot answer for this one.
        MyPlayerPrefs::DeleteAll();
        MyPlayerPrefs::ResetCaches();
        if (c.setting >= 0)
            MyPlayerPrefs::SetInt("DamageText", c.setting);
        SinglePlayDamage* number =
            SinglePlayDamage::ShowMob(&canvas->transform(), {1, 0, 2}, c.damage, false, 1);
        EXPECT_EQ(number != nullptr, c.shown);
        // Null is the right result for the hidden cases, so the loop goes on instead of failing.
        if (!number)
            continue;
        EXPECT_TRUE(number->gameObject().ActiveInHierarchy());
        EXPECT_EQ(number->transform().Parent(), &canvas->transform());
        // The key is the pool name the number goes back under when its time is up.
        EXPECT_EQ(number->templateKey, "DamageText");
        EXPECT_EQ(NumberText(*number).text, SinglePlayDamage::FormatN0(c.damage));
    }
}

TEST_F(HitFeedbackTest, NumbersAreWholeWithGroupSeparators) {
    // Rounds to the nearest whole number before grouping, so 12345.6 becomes 12,346. 999 and 1000
    // stand on either side of the first separator, and the sign does not count as a digit.
    const std::pair<float, const char*> cases[] = {{0, "0"},
                                                   {7.4f, "7"},
                                                   {7.5f, "8"},
                                                   {999, "999"},
                                                   {1000, "1,000"},
                                                   {12345.6f, "12,346"},
                                                   {1234567, "1,234,567"},
                                                   {-1234, "-1,234"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SinglePlayDamage::FormatN0(value), text) << value;
}

TEST_F(HitFeedbackTest, MobNumberStyleComesFromTheCriticalFlagAndTheSkillLevel) {
    struct Case {
        bool crit;
        int level;
        std::size_t colour;
        float scale;
    };
    // A critical hit takes colour 3 and 1.2 times the size at level 1 and level 6 alike. Otherwise
    // the level decides: 1 and 2 give colour 0, 3 to 5 give colour 1, and 6 gives colour 2, all at
    // normal size.
    const Case cases[] = {{true, 1, 3, 1.2f}, {true, 6, 3, 1.2f}, {false, 1, 0, 1}, {false, 2, 0, 1},
                          {false, 3, 1, 1},   {false, 4, 1, 1},   {false, 5, 1, 1}, {false, 6, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.crit) + " " + std::to_string(c.level));
        SinglePlayDamage* number =
            SinglePlayDamage::ShowMob(&canvas->transform(), {0, 0, 0}, 10, c.crit, c.level);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(NumberText(*number).color, number->textColor[c.colour]);
        // Measured against the number's own default scale, so a template of another size still
        // passes.
        EXPECT_NEAR(number->transform().LocalScale().x, number->defaultScale.x * c.scale, 1e-5f);
        // The image has to be switched off for normal hits as well as on for critical ones.
        EXPECT_EQ(number->critImg.Get()->ActiveSelf(), c.crit);
    }
}

TEST_F(HitFeedbackTest, NumberKeepsToItsWorldPointForPointEightSecondsThenReturnsOnce) {
    SinglePlayDamage* number = SinglePlayDamage::ShowMob(&canvas->transform(), {2, 0, 3}, 10, false, 1);
    ASSERT_NE(number, nullptr);
    // No frame has run yet, so ShowMob itself must place the number.
    EXPECT_EQ(number->transform().Position(), ScreenPoint({2, 0, 3}));

    Seconds(0.4f);
    // With the camera moved, the same world point lies elsewhere on the screen; the next frame has
    // to move the number there, or it would drift away from where the hit landed.
    camera->transform().SetPosition({3, 10, -8});
    Frames(1);
    EXPECT_EQ(number->transform().Position(), ScreenPoint({2, 0, 3}));
    EXPECT_TRUE(number->gameObject().ActiveSelf());

    // Together with the 0.4 s and the single frame this makes a little over 0.9 s, past the 0.8 s
    // life.
    Seconds(0.5f);
    EXPECT_FALSE(number->gameObject().ActiveSelf());
    EXPECT_TRUE(number->isDestroy);
    EXPECT_TRUE(PooledOnce("DamageText", &number->gameObject()));
}

TEST_F(HitFeedbackTest, PlayerNumberUsesColourZeroUnderItsOwnName) {
    SinglePlayDamage* number = SinglePlayDamage::ShowPlayer(&canvas->transform(), {0, 0, 0}, 42);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->templateKey, "DamageText_Player");
    EXPECT_EQ(NumberText(*number).text, "42");
    EXPECT_EQ(NumberText(*number).color, number->textColor[0]);
    // As with mob numbers, zero damage takes nothing from the pool and gives null.
    EXPECT_EQ(SinglePlayDamage::ShowPlayer(&canvas->transform(), {0, 0, 0}, 0), nullptr);
}

TEST_F(HitFeedbackTest, WorldEffectReturnsOnceAfterItsDuration) {
    const float durations[] = {0, 0.25f, 1};
    for (float duration : durations) {
        SCOPED_TRACE(duration);
        GameObject* object = Pool().Get("IngameRes", "stun_1");
        ASSERT_NE(object, nullptr);
        auto* effect = object->GetComponent<AtkEffect>();
        effect->Init("stun_1", duration);
        effect->Play();
        EXPECT_TRUE(object->GetComponent<platform::ParticleSystem>()->IsPlaying());

        // Half the duration, so the effect must still be showing; for duration 0 this asks for no
        // time at all.
        Seconds(duration * 0.5f);
        EXPECT_TRUE(object->ActiveSelf());
        // The extra 0.1 s leaves room for whole frames: with 0.25 the total wait is 0.35 s.
        Seconds(duration * 0.5f + 0.1f);
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_EQ(effect->state, AtkEffect::State::end);
        EXPECT_FALSE(object->GetComponent<platform::ParticleSystem>()->IsPlaying());
        EXPECT_TRUE(PooledOnce("stun_1", object));
    }
}

TEST_F(HitFeedbackTest, WorldEffectThatIsNeverPlayedStays) {
    GameObject* object = Pool().Get("IngameRes", "burn_1");
    // Even a duration of 0 does not end the effect here, because the time counts from Play and not
    // from Init.
    object->GetComponent<AtkEffect>()->Init("burn_1", 0);
    Seconds(2);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<AtkEffect>()->state, AtkEffect::State::Init);
}

TEST_F(HitFeedbackTest, ScreenEffectIsPinnedToItsWorldPointAndReturnsOnceAfterItsDuration) {
    const float durations[] = {0, 0.5f};
    for (float duration : durations) {
        SCOPED_TRACE(duration);
        // As a launcher does: a hit-effect object under the effect canvas, the component added.
        GameObject* object = Pool().Get("IngameRes", "spawn_1", &canvas->transform());
        ASSERT_NE(object, nullptr);
        // A pooled object may have kept the component from an earlier use, so it is looked up
        // first to avoid adding a second one.
        auto* effect = object->GetComponent<AtkEffectUI>();
        if (!effect)
            effect = object->AddComponent<AtkEffectUI>();
        effect->Init("spawn_1", {1, 0, 1}, duration);
        // Checked before any frame, so Init has to do the first placing.
        EXPECT_EQ(object->transform().Position(), ScreenPoint({1, 0, 1}));

        camera->transform().SetPosition({-2, 9, -10});
        Frames(1);
        // One frame is enough to end an effect of duration 0, while the one of 0.5 s is still up
        // and must have followed the camera.
        EXPECT_EQ(object->ActiveSelf(), duration > 0);
        if (duration > 0) {
            EXPECT_EQ(object->transform().Position(), ScreenPoint({1, 0, 1}));
        }
        Seconds(duration + 0.1f);
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_TRUE(effect->isDestroy);
        EXPECT_TRUE(PooledOnce("spawn_1", object));
        // Put back so that the move above is a real change of view in the next case too.
        camera->transform().SetPosition({0, 10, -10});
    }
}

TEST_F(HitFeedbackTest, EventListenerRunsItsCallbackOnlyWhenSet) {
    auto* listener = GameObject::Create("skeleton")->AddComponent<SinglePlaySkeletonEventListener>();
    // Called with no callback set: it must do nothing, and the count of 2 below covers only the
    // later calls.
    listener->PlayEffect();
    int calls = 0;
    listener->SetCallback([&calls] { ++calls; });
    listener->PlayEffect();
    listener->PlayEffect();
    EXPECT_EQ(calls, 2);
}

TEST_F(HitFeedbackTest, JumpButtonIsTouchedBetweenDownAndUp) {
    auto* button = GameObject::Create("btnJump")->AddComponent<SinglePlayJoystickBtn>();
    // Each step appears twice in a row, since a repeated down or up must leave the state as it is
    // rather than flip it.
    const std::pair<void (SinglePlayJoystickBtn::*)(), bool> steps[] = {
        {&SinglePlayJoystickBtn::TouchDown, true},
        {&SinglePlayJoystickBtn::TouchDown, true},
        {&SinglePlayJoystickBtn::TouchUp, false},
        {&SinglePlayJoystickBtn::TouchUp, false}};
    EXPECT_FALSE(button->isTouched);
    for (const auto& [step, touched] : steps) {
        (button->*step)();
        EXPECT_EQ(button->isTouched, touched);
    }
}

TEST_F(HitFeedbackTest, AmbientLightGoesOffWhenTheSceneStartsAndBackOnAtReset) {
    EXPECT_EQ(ChangeIntensityMultiplier::AmbientIntensity(), 1);
    GameObject::Create("Light")->AddComponent<ChangeIntensityMultiplier>();
    // The component acts when the scene starts it, so a frame has to pass before the light is off.
    Frames(1);
    EXPECT_EQ(ChangeIntensityMultiplier::AmbientIntensity(), 0);
    // The intensity is shared by the whole process; the reset brings it back to 1 so that later
    // tests do not start in the dark.
    ResetAll();
    EXPECT_EQ(ChangeIntensityMultiplier::AmbientIntensity(), 1);
}

}  // namespace
}  // namespace tqv::test
