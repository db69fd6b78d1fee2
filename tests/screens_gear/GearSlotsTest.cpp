// The gear, currency, gacha result and gear effect slots over the shipped tables and their real
// templates: the grade frame and pips, the recommend and level-up marks, the currency looks and
// tooltips, the two gacha views and the effect lines.
#include "GearScreenFixture.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/common/SinglePlayCurrencyTooltip.h"
#include "screens/common/TemplateCopy.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGachaResultSlot.h"
#include "screens/slots/SinglePlayGearEffSlot.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv::test {
namespace {

// Checks what four kinds of slot display after a build, by copying the real templates below one
// root object and reading their public fields. A test first writes gear, equipment or balances
// into the account, then builds the slot from those records and compares sprites, texts and active
// flags. The tests reuse one slot for several builds, so they also show that a new build clears
// what the last one left. The recommend and level-up marks compare against the account, so the
// account must be arranged before they are asked for.
class GearSlots : public GearScreenFixture {
protected:
    // The base SetUp has to come first, because it registers the templates that Make copies. The
    // name "Slots" is the first part of the click path used further down.
    void SetUp() override {
        GearScreenFixture::SetUp();
        root_ = platform::GameObject::Create("Slots");
    }
    template <typename Slot>
    Slot* Make(const std::string& name) {
        // A template that can't be copied is reported under its name, and the caller still
        // receives the null pointer.
        Slot* slot = InstantiateTemplate<Slot>(name, &root_->transform());
        EXPECT_NE(slot, nullptr) << name;
        return slot;
    }
    // Returns the indices of the active pips in ascending order, so a case can state them as a
    // list: Elite2 expects {0, 1}. A null entry counts as hidden, and a slot with no pips gives an
    // empty list.
    static std::vector<int> ShownPips(const SinglePlayGearSlot& slot) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(slot.tiers.size()); ++i)
            if (On(slot.tiers[i]))
                shown.push_back(i);
        return shown;
    }
    // The search starts at root_, so a tooltip is found only when it was opened below that object.
    // This is why the tests hand root_ over as the tooltip parent.
    SinglePlayCurrencyTooltip* Tooltip() const {
        return root_->GetComponentInChildren<SinglePlayCurrencyTooltip>(true);
    }
    static const GearGradeData& Grade(int id) {
        return *DataManager::Instance()->GearGrade().GetByDataId(id);
    }
    static const GearTypeData& Type(int id) { return *DataManager::Instance()->GearType().GetByDataId(id); }
    // Dereferences the lookup directly, so the type must have a row in the currency table.
    static const CurrencyData& Currency(CurrencyType type) {
        return *DataManager::Instance()->Currency().GetByCurrencyType(type);
    }

    platform::GameObject* root_ = nullptr;
};

TEST_F(GearSlots, AGearShowsItsGradeFramePartPictureLevelAndPips) {
    struct Case {
        GearGradeType grade;
        const char* frame;
        std::vector<int> pips;
    };
    // The steps of one grade share a frame and differ in their pips: Elite0 and Elite2 both use
    // the Elite frame, with none and two. Epic3 before Legend1 makes the reused slot go from three
    // pips to one, so pips 1 and 2 have to be switched off again.
    const Case cases[] = {
        {GearGradeType::Common, "SinglePlayGradeCommon", {}},
        {GearGradeType::Rare, "SinglePlayGradeRare", {}},
        {GearGradeType::Elite0, "SinglePlayGradeElite", {}},
        {GearGradeType::Elite2, "SinglePlayGradeElite", {0, 1}},
        {GearGradeType::Epic3, "SinglePlayGradeEpic", {0, 1, 2}},
        {GearGradeType::Legend1, "SinglePlayGradeLegend", {0}},
    };
    auto* slot = Make<SinglePlayGearSlot>("SinglePlayGearSlot");
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.grade));
        // Id 1 is written again in each round, which replaces the gear instead of adding one. The
        // row id follows the grade: Common gives 7 * 100 + 1 = 701, Legend1 gives 712.
        Own(1, GradeId(kNeck1, c.grade), 7);
        slot->Build(*Player().Gear()->GetById(1), nullptr);
        EXPECT_EQ(slot->imageGrade->spriteName, c.frame);
        EXPECT_EQ(slot->imagePart->spriteName, "SinglePlayPartNeck");
        EXPECT_EQ(slot->imageSlot->spriteName, "Gear_Neck1");
        EXPECT_EQ(slot->textLevel->text, "Lv.7");
        EXPECT_EQ(ShownPips(*slot), c.pips);
        // Build alone leaves both marks off; they need their own Show calls afterwards.
        EXPECT_FALSE(On(slot->recommendCover));
        EXPECT_FALSE(On(slot->canLevelupCover));
    }
}

TEST_F(GearSlots, ASlotWithoutPipsOrCoversBuildsAndATapReportsIt) {
    auto* slot = Make<SinglePlayGearSlot>("SinglePlayGearSlot");
    // Stands for a template without these parts. The two Show calls below must then cope with null
    // covers, and Build with an empty pip list.
    slot->tiers.clear();
    slot->recommendCover = nullptr;
    slot->canLevelupCover = nullptr;
    SinglePlayGearSlot* tapped = nullptr;
    // This overload takes the table rows and a level instead of an owned gear, so the slot has no
    // player gear to return. The callback writes to a local variable, so the tap must happen
    // within this test.
    slot->Build(Grade(GradeId(kLas, GearGradeType::Epic3)), Type(kLas), 1,
                [&tapped](SinglePlayGearSlot& s) { tapped = &s; });
    slot->ShowRecommend();
    slot->ShowCanLevelUp();
    EXPECT_EQ(slot->SinglePlayPlayerGear(), nullptr);
    EXPECT_EQ(slot->textLevel->text, "Lv.1");
    // Gives the copy a known name, so that the click path "Slots/Tapped" finds it.
    slot->gameObject().SetName("Tapped");
    ASSERT_TRUE(platform::UiDriver::Click("Slots/Tapped"));
    EXPECT_EQ(tapped, slot);
}

TEST_F(GearSlots, AGearIsRecommendedOverAnEmptyPartOrALowerGradeWorn) {
    struct Case {
        const char* name;
        GearGradeType worn;  // None: nothing worn in the part
        bool recommended;
    };
    const Case cases[] = {
        {"nothing worn", GearGradeType::None, true},
        {"lower grade worn", GearGradeType::Uncommon, true},
        {"same grade worn", GearGradeType::Rare, false},
        {"higher grade worn", GearGradeType::Epic0, false},
    };
    auto* slot = Make<SinglePlayGearSlot>("SinglePlayGearSlot");
    Own(1, GradeId(kLas, GearGradeType::Rare), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.worn == GearGradeType::None) {
            // Wearing something in the Neck part leaves the WP part empty, which is the situation
            // this row needs.
            Wear({{GearPartType::Neck, 3}});
        } else {
            // The worn gear has the same type as gear 1, so the grade alone decides. Uncommon lies
            // below Rare and gives the mark; an equal grade doesn't.
            Own(2, GradeId(kLas, c.worn), 1);
            Wear({{GearPartType::WP, 2}});
        }
        slot->Build(*Player().Gear()->GetById(1), nullptr);
        slot->ShowRecommend();
        EXPECT_EQ(On(slot->recommendCover), c.recommended);
    }
}

TEST_F(GearSlots, TheLevelUpMarkNeedsTheGoldAndThePartsScrolls) {
    // Level 1 of the shipped table costs 100 gold and 1 scroll.
    struct Case {
        std::int64_t gold;
        CurrencyType scroll;
        std::int64_t scrolls;
        bool shown;
    };
    // The first row just meets the cost, and each later row breaks one condition: one gold short,
    // no scroll, or five scrolls that belong to another part.
    const Case cases[] = {
        {100, CurrencyType::ScrollCosTop, 1, true},
        {99, CurrencyType::ScrollCosTop, 1, false},
        {100, CurrencyType::ScrollCosTop, 0, false},
        {100, CurrencyType::ScrollWP, 5, false},
    };
    auto* slot = Make<SinglePlayGearSlot>("SinglePlayGearSlot");
    Own(1, GradeId(kCosTop1, GearGradeType::Common), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.scrolls << " " << EnumName(c.scroll));
        // Passes an empty list of balances before the two needed ones are set, so that no amount
        // from an earlier row can decide a later one.
        Player().Currency()->Refresh(std::vector<PlayerCurrencyDataRecord>{});
        Hold(CurrencyType::Gold, c.gold);
        Hold(c.scroll, c.scrolls);
        slot->Build(*Player().Gear()->GetById(1), nullptr);
        slot->ShowCanLevelUp();
        EXPECT_EQ(On(slot->canLevelupCover), c.shown);
    }
}

TEST_F(GearSlots, ACurrencySlotShowsEachKindWithItsIconBackgroundAndCount) {
    auto* slot = Make<SinglePlayCurrencySlot>("SinglePlayCurrencySlot");
    slot->Build(Currency(CurrencyType::Diamond), 12345);
    EXPECT_EQ(slot->imageSlot->spriteName, "Currency_Diamond");
    EXPECT_EQ(slot->bgImage->spriteName, "SlotBg_Common");
    EXPECT_TRUE(On(&slot->bgImage->gameObject()));
    EXPECT_EQ(slot->textCount->text, "x12,345");

    // Works on a copy of the row, so clearing the background name leaves the shared table as it
    // was. An empty name must hide the background object that the Diamond build had switched on.
    CurrencyData bare = Currency(CurrencyType::Gold);
    bare.BackgroundImage.clear();
    slot->Build(bare, 5);
    EXPECT_FALSE(On(&slot->bgImage->gameObject()));

    // Experience has no currency row, so the Gold data of the build before must be gone and the
    // accessor returns null.
    slot->BuildExp(1500);
    EXPECT_EQ(slot->GetSlotType(), SinglePlayCurrencySlot::SlotType::exp);
    EXPECT_EQ(slot->SinglePlayCurrencyData(), nullptr);
    EXPECT_EQ(slot->imageSlot->spriteName, "Icon_exp");
    EXPECT_FALSE(On(&slot->bgImage->gameObject()));
    EXPECT_EQ(slot->textCount->text, "x1,500");

    // The background was hidden by the two builds before, so this one has to switch it on again as
    // well as set its sprite.
    slot->BuildPatrolGold("Currency_Gold", "SlotBg_Rare", 7000);
    EXPECT_EQ(slot->imageSlot->spriteName, "Currency_Gold");
    EXPECT_EQ(slot->bgImage->spriteName, "SlotBg_Rare");
    EXPECT_TRUE(On(&slot->bgImage->gameObject()));
    EXPECT_EQ(slot->textCount->text, "x7,000");
}

TEST_F(GearSlots, ACurrencySlotExplainsItselfOnlyOnceGivenATooltipParent) {
    auto* slot = Make<SinglePlayCurrencySlot>("SinglePlayCurrencySlot");
    slot->Build(Currency(CurrencyType::Gold), 10);
    slot->OnClickSlot();
    EXPECT_EQ(Tooltip(), nullptr);

    slot->ActiveTooltip(&root_->transform());
    slot->OnClickSlot();
    ASSERT_NE(Tooltip(), nullptr);
    EXPECT_EQ(Tooltip()->textName->text, LocalizeManager::Instance().GetText("Currency_Gold_Name"));

    // A new build switches the tooltip off again.
    slot->BuildPatrolGold("Currency_Gold", "SlotBg_Rare", 7000);
    // The parent is handed over again after the patrol build, so a missing tooltip can't be blamed
    // on a missing parent: a slot built from sprite names opens none.
    slot->ActiveTooltip(&root_->transform());
    // The tooltip of the Gold click would still be found by the search, so it is removed and a
    // frame passes before the next click.
    platform::Destroy(&Tooltip()->gameObject());
    Frame();
    slot->OnClickSlot();
    EXPECT_EQ(Tooltip(), nullptr);
}

TEST_F(GearSlots, AGachaResultShowsEitherTheGearOrTheCurrency) {
    auto* slot = Make<SinglePlayGachaResultSlot>("SinglePlayGachaResultSlot");
    Own(1, GradeId(kLas, GearGradeType::Epic1), 1);
    slot->Build(*Player().Gear()->GetById(1));
    EXPECT_TRUE(On(slot->goGear));
    EXPECT_FALSE(On(slot->goCurrency));
    EXPECT_EQ(slot->imageGrade->spriteName, "SinglePlayGradeEpic");
    EXPECT_EQ(slot->imagePart->spriteName, "SinglePlayPartWP");
    EXPECT_EQ(slot->imageGear->spriteName, "Gear_Las");

    Hold(CurrencyType::Gold, 12000);
    slot->Build(*Player().Currency()->GetByCurrencyType(CurrencyType::Gold));
    EXPECT_FALSE(On(slot->goGear));
    EXPECT_TRUE(On(slot->goCurrency));
    EXPECT_EQ(slot->imageCurrency->spriteName, "Currency_Gold");
    // This slot writes the amount without a thousands separator, unlike the currency slot, which
    // turns 12345 into "x12,345".
    EXPECT_EQ(slot->textCount->text, "x12000");
    // The gear of the first build is still returned after the currency build. Which view is
    // current is told by the two active objects, not by this accessor.
    EXPECT_NE(slot->SinglePlayPlayerGear(), nullptr);
}

TEST_F(GearSlots, AnEffectLineShowsItsTextGradeIconAndActivity) {
    auto* slot = Make<SinglePlayGearEffSlot>("SinglePlayGearEffSlot");
    slot->Build({SkillEffectType::AtkUpRate, {10}}, true, "Rare");
    EXPECT_EQ(slot->textEff->text, LocalizeManager::Instance().GetText("SkillEff_AtkUpRate", 10));
    // If the text were missing, both sides of the comparison above could be the bare key and still
    // match; this check rules that out.
    EXPECT_NE(slot->textEff->text, "SkillEff_AtkUpRate");
    // Collects the names of all active icons, so the comparison fails on a second lit icon as well
    // as on a wrong one.
    std::vector<std::string> shown;
    for (platform::Transform* icon : slot->gradeParent->Children())
        if (icon->gameObject().ActiveSelf())
            shown.push_back(icon->gameObject().Name());
    EXPECT_EQ(shown, std::vector<std::string>{"Icon_Rare"});
    EXPECT_TRUE(On(slot->enableCover));
    EXPECT_FALSE(On(slot->disableCover));
    slot->Build({SkillEffectType::AtkUpRate, {10}}, false, "Legend");
    EXPECT_FALSE(On(slot->enableCover));
    EXPECT_TRUE(On(slot->disableCover));
}

}  // namespace
}  // namespace tqv::test
