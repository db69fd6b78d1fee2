// The account bar over the shipped tables: its first fill, the energy countdown against the server
// clock, count-ups of grown values, jumps of fallen ones, the exp gauge across levels, the stone
// counter and the energy button.
#include <chrono>

#include "PopupScreenFixture.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayEnergyPopup.h"
#include "platform/Animator.h"
#include "platform/Slider.h"
#include "screens/popups/UISinglePlayAccountInfo.h"

namespace tqv::test {
namespace {

// Drives the account bar by changing the held account, calling Refresh or stepping frames, and
// reading the texts and the gauge. Opening fills the bar directly; a later Refresh compares the
// new values with those shown and either counts up to them or jumps. The energy countdown needs no
// Refresh, because it follows the server clock frame by frame. That clock is moved by hand and
// independently of the frame time, so a case has to step a frame before it sees the effect.
class AccountInfo : public PopupScreenFixture {
protected:
    UISinglePlayAccountInfo& Open() {
        // Opened through the link, as other screens would do it, then cast to the concrete bar
        // because the cases need its animators and Refresh.
        auto* bar = dynamic_cast<UISinglePlayAccountInfo*>(ScreenLinks::Open<ISinglePlayAccountInfo>());
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    static float Gauge() {
        platform::GameObject* gauge = platform::UiDriver::Find("UISinglePlayAccountInfo/gaugeExp");
        // A missing gauge gives -1, which matches none of the shares the cases expect, so it shows
        // up as a failed comparison.
        return gauge ? gauge->GetComponent<platform::Slider>()->Value() : -1.0f;
    }
    static std::string Text(const std::string& name) { return TextAt("UISinglePlayAccountInfo/" + name); }
    void AdvanceClock(std::chrono::seconds by) { clock_->Advance(by); }
};

TEST_F(AccountInfo, FirstFillShowsTheAccount) {
    // The spec holds the total exp, so the level's starting exp is added. The gauge shows just the
    // part within the level: 95 of what lies between levels 5 and 6.
    HoldSpec(5, LevelStartExp(5) + 95, 28);
    HoldCurrency(CurrencyType::Gold, 1234567);
    HoldCurrency(CurrencyType::Diamond, 300);
    HoldCurrency(CurrencyType::PotentialStone, 4200);
    Open();
    EXPECT_EQ(Text("textLevel"), "5");
    EXPECT_EQ(Text("textGold"), "1,234,567");
    EXPECT_EQ(Text("textDia"), "300");
    EXPECT_EQ(Text("textEnergy"), "28/30");
    // The first fill writes the time with hours; the frames that follow write minutes and seconds
    // alone.
    EXPECT_EQ(Text("textEnergyTime"), "00:06:00");
    EXPECT_EQ(Text("textPStone"), "4,200");
    EXPECT_FLOAT_EQ(Gauge(), 95.0f / static_cast<float>(LevelStartExp(6) - LevelStartExp(5)));
    EXPECT_TRUE(Visible("UISinglePlayAccountInfo/textEnergy"));
    // The stone text is filled above although it is hidden, since it shares its place with the
    // energy.
    EXPECT_FALSE(Visible("UISinglePlayAccountInfo/textPStone"));
}

TEST_F(AccountInfo, TheEnergyCountdownFollowsTheServerClockAndRecoversAPoint) {
    HoldSpec(1, 0, 28);
    Open();
    Frame();
    EXPECT_EQ(Text("textEnergyTime"), "06:00");
    // A point takes six minutes, so 4:01 leaves 1:59.
    AdvanceClock(std::chrono::minutes(4) + std::chrono::seconds(1));
    Frame();
    EXPECT_EQ(Text("textEnergyTime"), "01:59");
    EXPECT_EQ(Text("textEnergy"), "28/30");
    // Now 6:01 have passed: one point is gained and one second of the next is used up, leaving
    // 5:59. The frame that gains the point refills the text in the long form, and the next frame
    // returns to the short one.
    AdvanceClock(std::chrono::minutes(2));
    Frame();
    EXPECT_EQ(Text("textEnergy"), "29/30");
    EXPECT_EQ(Text("textEnergyTime"), "00:05:59");
    Frame();
    EXPECT_EQ(Text("textEnergyTime"), "05:59");
}

TEST_F(AccountInfo, FullEnergyHasNoCountdown) {
    HoldSpec(1, 0, 30);
    Open();
    // Half an hour would be worth five points, but at the cap of 30 none is added and no time is
    // shown.
    AdvanceClock(std::chrono::minutes(30));
    Frames(3);
    EXPECT_EQ(Text("textEnergy"), "30/30");
    EXPECT_EQ(Text("textEnergyTime"), "");
}

TEST_F(AccountInfo, GrownGoldCountsUpAndSpentGoldJumps) {
    HoldSpec(1, 0, 30);
    HoldCurrency(CurrencyType::Gold, 1000);
    UISinglePlayAccountInfo& bar = Open();
    HoldCurrency(CurrencyType::Gold, 1500);
    bar.Refresh();
    // Refresh alone does not move the text; the count starts from the old value with the next
    // frames.
    EXPECT_EQ(Text("textGold"), "1,000");
    bool raised = false;
    std::vector<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        Frame(0.05f);
        // The animator's flag is up only while the count runs, so it is sampled on each frame and
        // must be down again at the end.
        raised = raised || bar.animGold->GetBool(bar.animKey);
        if (shown.empty() || shown.back() != Text("textGold"))
            shown.push_back(Text("textGold"));
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(bar.animGold->GetBool(bar.animKey));
    EXPECT_GT(shown.size(), 3u) << "the count shows values between the two";
    EXPECT_EQ(shown.back(), "1,500");

    HoldCurrency(CurrencyType::Gold, 1200);
    bar.Refresh();
    // No frame is stepped here: a lower value has to show at once.
    EXPECT_EQ(Text("textGold"), "1,200");
}

TEST_F(AccountInfo, EnergyAboveTheCapCountsUpOverTheCap) {
    HoldSpec(1, 0, 28);
    UISinglePlayAccountInfo& bar = Open();
    // 35 is above the cap of 30 and must neither be cut to it nor stop there on the way up.
    Player().Spec()->HandleEnergyUpdated(35, Network().ServerTime());
    bar.Refresh();
    Frames(100, 0.05f);
    EXPECT_EQ(Text("textEnergy"), "35/30");
}

TEST_F(AccountInfo, TheExpGaugeRunsWithinALevelAndAcrossOneAndJumpsWhenNotAbove) {
    struct Case {
        const char* name;
        int fromLevel;
        std::int64_t fromExp;  // within the level
        int toLevel;
        std::int64_t toExp;
        bool runs;
    };
    // The gauge compares the exp within the level, whatever the level does. From 10 in level 2 to
    // 60 in level 3 it runs, but from 80 in level 5 to 30 in level 6 it jumps although the total
    // has grown.
    const Case cases[] = {
        {"same level, more exp", 5, 40, 5, 90, true},
        {"level-up above the old exp", 2, 10, 3, 60, true},
        {"level-up not above the old exp", 5, 80, 6, 30, false},
        {"same level, less exp", 4, 90, 4, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldSpec(c.fromLevel, LevelStartExp(c.fromLevel) + c.fromExp, 30);
        // Starts the UI over so that the bar opened next is filled with this case's old values and
        // does not run on from the case before.
        UIManager::Instance().Initialize();
        UISinglePlayAccountInfo& bar = Open();
        HoldSpec(c.toLevel, LevelStartExp(c.toLevel) + c.toExp, 30);
        bar.Refresh();
        const float target = static_cast<float>(c.toExp) /
                             static_cast<float>(LevelStartExp(c.toLevel + 1) - LevelStartExp(c.toLevel));
        EXPECT_EQ(Text("textLevel"), std::to_string(c.toLevel));
        // Straight after Refresh the gauge is at its target if it jumped and still elsewhere if it
        // is going to run.
        EXPECT_EQ(Gauge() == target, !c.runs);
        bool raised = false;
        for (int i = 0; i < 100; ++i) {
            Frame(0.05f);
            raised = raised || bar.animLevel->GetBool(bar.animKey);
        }
        EXPECT_EQ(raised, c.runs);
        EXPECT_FLOAT_EQ(Gauge(), target);
        bar.gameObject().SetActive(false);
    }
}

TEST_F(AccountInfo, TheStoneCounterTakesTheEnergyCountersPlace) {
    HoldSpec(1, 0, 30);
    UISinglePlayAccountInfo& bar = Open();
    bar.ShowPStoneInfo(true);
    EXPECT_TRUE(Visible("UISinglePlayAccountInfo/textPStone"));
    // The two counters are never shown together, so both are checked after each switch.
    EXPECT_FALSE(Visible("UISinglePlayAccountInfo/textEnergy"));
    bar.ShowPStoneInfo(false);
    EXPECT_FALSE(Visible("UISinglePlayAccountInfo/textPStone"));
    EXPECT_TRUE(Visible("UISinglePlayAccountInfo/textEnergy"));
}

// Adds nothing to the interface; the link just needs an object to return.
class RecordedEnergyPopup : public ISinglePlayEnergyPopup {};

TEST_F(AccountInfo, TheEnergyButtonOpensTheEnergyPopup) {
    HoldSpec(1, 0, 10);
    Open();
    RecordedEnergyPopup popup;
    int opened = 0;
    ScreenLinks::Binding<ISinglePlayEnergyPopup> binding;
    binding.open = [&]() -> ISinglePlayEnergyPopup* {
        ++opened;
        return &popup;
    };
    // Bound after the bar is open, so the button has to look up the link when it is clicked.
    ScreenLinks::Bind<ISinglePlayEnergyPopup>(std::move(binding));
    EXPECT_TRUE(Click("UISinglePlayAccountInfo/btnEnergy"));
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace tqv::test
