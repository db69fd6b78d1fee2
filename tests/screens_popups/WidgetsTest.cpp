// The small widgets over their real templates: the self-localising label, the gauge bar, the
// balloon's show-stay-shrink cycle, the mob health widget fed by game events, and the mob-skill
// alert that hides itself.
#include <cmath>
#include <limits>

#include "PopupScreenFixture.h"
#include "framework/GameEventManager.h"
#include "framework/LocalizeManager.h"
#include "framework/UITweenScale.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/widgets/ChatBalloon.h"
#include "screens/widgets/GaugeBarNew.h"
#include "screens/widgets/LocalizedText.h"
#include "screens/widgets/UIAlertMobSkillPopup.h"
#include "screens/widgets/UIMobInfo.h"

namespace tqv::test {
namespace {

// Copies each widget from its template under a bare root object, drives it by direct calls or by
// game events, and steps frames to see what it shows. The mob tests set the health first, let one
// frame pass and then raise events. The balloon and the alert hide themselves, so their tests
// count frames against the time each is meant to stay.
class Widgets : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        root_ = platform::GameObject::Create("Widgets");
    }
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. A template that
    // cannot be made is reported by name and comes back as null.
    template <typename T>
    T* Make(const char* name) {
        T* widget = InstantiateTemplate<T>(name, &root_->transform());
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    platform::GameObject* root_ = nullptr;
};

TEST_F(Widgets, ALocalizedTextShowsTheTextOfItsTrimmedKey) {
    // The instance is reset before the table source is set, so the labels look their keys up in
    // the two entries below.
    LocalizeManager::ResetInstance();
    LocalizeManager::Instance().SetTableSource([](const std::string&, const std::string&) {
        return std::optional<std::vector<LocalizeEntry>>(
            {LocalizeEntry{"Popups_Close", "  Close ", "닫기"}, LocalizeEntry{"Popups_On", "ON", "켜짐"}});
    });
    struct Case {
        const char* key;
        const char* shown;
    };
    // Both sides are trimmed: the key loses its spaces and tabs, and the stored text "  Close " is
    // shown as "Close". A key without an entry is shown as it is.
    const Case cases[] = {
        {"Popups_On", "ON"}, {"  Popups_On\t", "ON"}, {"Popups_Close ", "Close"}, {"Missing", "Missing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        platform::GameObject* object = platform::GameObject::Create("label", &root_->transform());
        // Kept inactive while the id is filled in, so that the label has its key by the time it is
        // switched on and writes its text.
        object->SetActive(false);
        auto* text = object->AddComponent<platform::Text>();
        auto* label = object->AddComponent<LocalizedText>();
        label->id = c.key;
        EXPECT_EQ(label->GetTextComp(), text);
        object->SetActive(true);
        EXPECT_EQ(text->text, c.shown);
    }
    EXPECT_TRUE(LocalizeManager::Instance().Initialized());
}

TEST_F(Widgets, TheGaugeShowsItsRatioAndANegativeOneAsAnEmptyVisibleBar) {
    auto* bar = Make<GaugeBarNew>("GaugeBarNew");
    const struct {
        float ratio;
        float shown;
    } cases[] = {
        {0.25f, 0.25f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Hidden first, so the check below proves that SetGauge itself shows the bar again, even
        // for a negative ratio or a NaN.
        bar->ShowGauge(false);
        bar->SetGauge(c.ratio);
        EXPECT_FLOAT_EQ(bar->gauge->Value(), c.shown);
        EXPECT_TRUE(bar->gameObject().ActiveSelf());
    }
    bar->SetGaugeBarColor({0, 1, 0, 1});
    const auto* fill = bar->transform().Find("Fill")->gameObject().GetComponent<platform::Image>();
    EXPECT_EQ(fill->color.g, 1);
}

TEST_F(Widgets, TheMobHealthStaysWithinZeroAndTheMaximum) {
    auto* info = Make<UIMobInfo>("UIMobInfo");
    info->totalHp = 200;
    info->curHp = 200;
    Frame();
    struct Case {
        float change;
        float hp;
    };
    // Changes add up from 200: 200 - 50 = 150, then 150 - 500 stops at 0, 0 + 30 = 30, and 30 +
    // 1000 stops at the maximum of 200. The gauge follows as 0.75, 0, 0.15 and 1.
    const Case cases[] = {{-50, 150}, {-500, 0}, {30, 30}, {1000, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameEventManager::Instance().Raise(UIMobInfo::kModifyMonsterHp, {c.change});
        EXPECT_FLOAT_EQ(info->curHp, c.hp);
        EXPECT_FLOAT_EQ(info->hpGauge->gauge->Value(), c.hp / 200);
    }
    GameEventManager::Instance().Raise(UIMobInfo::kModifyMonsterHp, {std::string("ten")});
    EXPECT_FLOAT_EQ(info->curHp, 200) << "a change that is not a number is refused";
    GameEventManager::Instance().Raise(UIMobInfo::kGenerateMonster, {});
    info->Show(false);
    EXPECT_FALSE(info->rootObj->ActiveSelf());
}

TEST_F(Widgets, AMobWithoutHealthShowsAnEmptyBarRatherThanANaN) {
    auto* info = Make<UIMobInfo>("UIMobInfo");
    // With both values zero, a plain division for the gauge would be 0 / 0, which is NaN.
    info->totalHp = 0;
    info->curHp = 0;
    Frame();
    GameEventManager::Instance().Raise(UIMobInfo::kModifyMonsterHp, {-5.0f});
    EXPECT_FLOAT_EQ(info->curHp, 0);
    EXPECT_FALSE(std::isnan(info->hpGauge->gauge->Value()));
    EXPECT_FLOAT_EQ(info->hpGauge->gauge->Value(), 0);
}

TEST_F(Widgets, ADestroyedMobWidgetHearsNoMoreEvents) {
    auto* info = Make<UIMobInfo>("UIMobInfo");
    Frame();
    platform::Destroy(&info->gameObject());
    // The frame lets the destruction finish before the event is raised; a listener left behind
    // would then run on a widget that is gone.
    Frame();
    GameEventManager::Instance().Raise(UIMobInfo::kModifyMonsterHp, {-5.0f});
    SUCCEED() << "no listener of the destroyed widget ran";
}

TEST_F(Widgets, TheBalloonStaysThenHidesAndStartsOverWhenEnabledAgain) {
    auto* balloon = Make<ChatBalloon>("ChatBalloon");
    Frame();
    EXPECT_FALSE(balloon->gameObject().ActiveSelf()) << "it starts hidden";
    balloon->EnableTime = 1.0f;
    const float cycle = balloon->Tween->duration * 2 + balloon->EnableTime;
    balloon->gameObject().SetActive(true);
    // Stops four frames, about 0.2 s, before the end of the cycle of growing, staying and
    // shrinking. If switching off and on did not start it over, the second run of the same length
    // would go past the end and find the balloon hidden.
    Frames(static_cast<int>(cycle / 0.05f) - 4, 0.05f);
    ASSERT_TRUE(balloon->gameObject().ActiveSelf());
    balloon->gameObject().SetActive(false);
    balloon->gameObject().SetActive(true);
    Frames(static_cast<int>(cycle / 0.05f) - 4, 0.05f);
    EXPECT_TRUE(balloon->gameObject().ActiveSelf()) << "enabled again, it runs its whole cycle again";
    Frames(10, 0.05f);
    EXPECT_FALSE(balloon->gameObject().ActiveSelf());
}

TEST_F(Widgets, TheAlertHidesItselfAfterItsTimeAndItsClosingAnimation) {
    auto* alert = Make<UIAlertMobSkillPopup>("UIAlertMobSkillPopup");
    EXPECT_FALSE(alert->gameObject().ActiveSelf()) << "it hides itself when made";
    alert->SetText("The boss charges!");
    alert->Show(true);
    EXPECT_EQ(alert->textMsg->text, "The boss charges!");
    auto* anim = alert->gameObject().GetComponent<platform::Animator>();
    EXPECT_EQ(anim->LastPlayed()->state, UIAlertMobSkillPopup::kOnState);
    int offPlays = 0;
    for (int i = 0; i < 100 && alert->gameObject().ActiveSelf(); ++i) {
        Frame(0.05f);
        // PlayedStates holds the whole history, so the count starts from zero in every frame
        // instead of adding the same play again.
        offPlays = 0;
        for (const auto& played : anim->PlayedStates())
            offPlays += played.state == UIAlertMobSkillPopup::kOffState;
    }
    EXPECT_FALSE(alert->gameObject().ActiveSelf());
    EXPECT_EQ(offPlays, 1) << "asking again for the playing state does not restart it";
}

}  // namespace
}  // namespace tqv::test
