#pragma once
// Recording stand-ins for every screen and run manager of account/links/. Every call is written to
// one journal as "Screen.Call(arguments)", in call order, opening and closing included; a screen
// reads as open or existing as the test sets it, opening one makes it open and existing, closing it
// makes it not open and leaves it existing.
#include <cstdint>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "account/links/IAccountLevelProductScreen.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/IChapterRewardPopup.h"
#include "account/links/IImmediatePatrolPopup.h"
#include "account/links/IMailDetailPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/IPatrolPopup.h"
#include "account/links/IPatrolResultPopup.h"
#include "account/links/IPeriodProductScreen.h"
#include "account/links/IPlayManager.h"
#include "account/links/IRevivalPopup.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayEvolvePage.h"
#include "account/links/ISinglePlayGachaResultPopup.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "account/links/ISinglePlayGearGradeUpResultPopup.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "account/links/ISinglePlayGearPage.h"
#include "account/links/ISinglePlayGearPopup.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "account/links/ISinglePlayQuestAchievementResultPopup.h"
#include "account/links/ISinglePlayResult.h"
#include "account/links/ISinglePlayShopPage.h"
#include "account/links/IStatManager.h"
#include "data/EnumInfo.h"

namespace tqv::test {

using Journal = std::vector<std::string>;

// "12,9"
inline std::string JoinIds(const std::vector<std::int64_t>& ids) {
    // An empty list gives an empty string. The comma test relies on the text being empty only
    // before the first id, which holds because a number never prints as nothing.
    std::string text;
    for (const std::int64_t id : ids) {
        if (!text.empty())
            text += ",";
        text += std::to_string(id);
    }
    return text;
}

// The record ids of the drops, in order.
inline std::string JoinDropIds(const std::vector<ValuableDropResultDataRecord>& drops) {
    // Goes through JoinIds so that drops and plain ids share one format in the journal.
    std::vector<std::int64_t> ids;
    for (const ValuableDropResultDataRecord& drop : drops)
        ids.push_back(drop.Id);
    return JoinIds(ids);
}

// "Gold=1000,Diamond=50"
inline std::string JoinAmounts(const std::vector<PlayerCurrencyDataRecord>& amounts) {
    // Keeps the order of the records and does not merge repeated types, so two Gold records give
    // two Gold entries.
    std::string text;
    for (const PlayerCurrencyDataRecord& amount : amounts) {
        if (!text.empty())
            text += ",";
        text += EnumName(amount.CurrencyType);
        text += "=";
        text += std::to_string(amount.Amount);
    }
    return text;
}

class FakeScreen {
public:
    // Keeps a reference to the journal, which therefore has to outlive the screen.
    FakeScreen(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    FakeScreen(const FakeScreen&) = delete;
    FakeScreen& operator=(const FakeScreen&) = delete;
    virtual ~FakeScreen() = default;

    // Adds the screen's name in front, so Note("Refresh") on the lobby is stored as Lobby.Refresh.
    // As the journal is shared, its order also holds between different screens.
    void Note(const std::string& call) { journal_.push_back(name_ + "." + call); }
    // On the screen stack; opening also makes it exist, closing leaves it existing.
    void SetOpen(bool open) {
        // Writes nothing to the journal, so a test can set up its starting state without adding
        // entries that it would then have to expect.
        open_ = open;
        exist_ = exist_ || open;
    }
    // Created, shown or not.
    void SetExisting(bool exist) { exist_ = exist; }
    bool IsOpen() const { return open_; }

protected:
    // Takes the interface pointer as an argument because this class does not derive from the
    // interface. The registered functions hold plain pointers, so the object must stay at its
    // address for as long as the links may be used.
    template <class Interface>
    void BindAs(Interface* self) {
        // The flags are read when a link is asked, not when it is bound, so a change made by a
        // test through SetOpen or SetExisting takes effect at once.
        ScreenLinks::Bind<Interface>({
            .get = [self] { return self; },
            .isOpen = [this] { return open_; },
            .isExist = [this] { return exist_; },
            .open =
                [this, self] {
                    // Noted whether or not the screen was open already, so a second opening shows
                    // up as a second entry.
                    Note("Open");
                    SetOpen(true);
                    return self;
                },
            .close =
                [this] {
                    // Leaves exist_ untouched, so a closed screen still reads as existing. Closing
                    // a screen that is not open is noted as well.
                    Note("Close");
                    open_ = false;
                },
        });
    }

private:
    std::string name_;
    Journal& journal_;
    bool open_ = false;
    bool exist_ = false;
};

// The stand-in of one interface, bound to it on construction.
template <class Interface>
struct Fake : Interface, FakeScreen {
    // Binding waits for the constructor body, when both bases are complete. Classes derived from
    // Fake are not finished at that point, so their overrides can be reached through the link only
    // after construction ends.
    Fake(std::string name, Journal& journal) : FakeScreen(std::move(name), journal) {
        BindAs<Interface>(this);
    }
};

// The screens whose one operation is Refresh.
template <class Interface>
struct FakeRefreshed : Fake<Interface> {
    using Fake<Interface>::Fake;
    // The this-> is required: the base depends on the template parameter, so the compiler would
    // not look for a bare Note there.
    void Refresh() override { this->Note("Refresh"); }
};

// The quest popups: Refresh and RefreshRedDot.
template <class Interface>
struct FakeDotted : FakeRefreshed<Interface> {
    using FakeRefreshed<Interface>::FakeRefreshed;
    void RefreshRedDot() override { this->Note("RefreshRedDot"); }
};

struct FakeMailDetail : FakeRefreshed<IMailDetailPopup> {
    using FakeRefreshed::FakeRefreshed;
    // Written with a space and no brackets, unlike the other Build entries: mail 7 gives
    // "MailDetail.Build 7".
    void Build(std::int64_t playerMailId) override { Note("Build " + std::to_string(playerMailId)); }
};

struct FakeLobby : Fake<ISinglePlayLobby> {
    using Fake::Fake;
    // Note needs no this-> here, because the base is a concrete instantiation and not dependent on
    // a template parameter.
    void RefreshRedDot() override { Note("RefreshRedDot"); }
    void SetSkeletons() override { Note("SetSkeletons"); }
    void CheckNewContentsUnlock() override { Note("CheckNewContentsUnlock"); }
    void Refresh() override { Note("Refresh"); }
    void RefreshChapter() override { Note("RefreshChapter"); }
    void StartTutorial() override { Note("StartTutorial"); }
};

struct FakeLobbyButtons : Fake<ISinglePlayLobbyButtons> {
    using Fake::Fake;
    void RefreshRedDot() override { Note("RefreshRedDot"); }
    void SetPageState(Page page) override {
        // The page is noted as its number, so expected entries change if the enumerators of Page
        // are renumbered or reordered.
        Note("SetPageState(" + std::to_string(static_cast<int>(page)) + ")");
    }
    void CheckFirstEvolveIndicator() override { Note("CheckFirstEvolveIndicator"); }
};

struct FakeAccountInfo : FakeRefreshed<ISinglePlayAccountInfo> {
    using FakeRefreshed::FakeRefreshed;
    void ShowPStoneInfo(bool isShow) override {
        // Spelled out by hand because std::to_string would turn the flag into 1 or 0.
        Note(isShow ? "ShowPStoneInfo(true)" : "ShowPStoneInfo(false)");
    }
};

struct FakeStats : Fake<IStatManager> {
    using Fake::Fake;
    void Initialize() override { Note("Initialize"); }
    void RefreshStat() override { Note("RefreshStat"); }
};

struct FakeShopPage : Fake<ISinglePlayShopPage> {
    using Fake::Fake;
    void RefreshGacha() override { Note("RefreshGacha"); }
    void RefreshDaily() override { Note("RefreshDaily"); }
    void RefreshGold() override { Note("RefreshGold"); }
};

// Keeps the rewards of its last build.
struct FakeRewardPopup : Fake<ISinglePlayQuestAchievementResultPopup> {
    using Fake::Fake;
    // Only the point total reaches the journal. The rewards are copied aside for tests to inspect,
    // and each build replaces those of the one before.
    void Build(int point, const std::vector<RewardDataRecord>& shown) override {
        Note("Build(" + std::to_string(point) + ")");
        rewards = shown;
    }
    std::vector<RewardDataRecord> rewards;
};

struct FakeGachaResultPopup : Fake<ISinglePlayGachaResultPopup> {
    using Fake::Fake;
    void Build(const std::vector<ValuableDropResultDataRecord>& results) override {
        // Only the record ids are noted, so a test that cares about other fields of a drop cannot
        // see them here. An empty result reads as "GachaResult.Build()".
        Note("Build(" + JoinDropIds(results) + ")");
    }
};

struct FakePatrolResultPopup : Fake<IPatrolResultPopup> {
    using Fake::Fake;
    void Build(const std::vector<ValuableDropResultDataRecord>& rewards) override {
        Note("Build(" + JoinDropIds(rewards) + ")");
    }
};

struct FakeBuddyGetPopup : Fake<IBuddyGetPopup> {
    using Fake::Fake;
    void Build(int buddyDataId) override { Note("Build(" + std::to_string(buddyDataId) + ")"); }
};

struct FakeBuddyPopup : FakeRefreshed<IBuddyPopup> {
    using FakeRefreshed::FakeRefreshed;
    // Notes the data row's id only; the reference is not kept after the call.
    void Build(const BuddyData& buddy) override { Note("Build(" + std::to_string(buddy.Id) + ")"); }
};

struct FakeGearPage : Fake<ISinglePlayGearPage> {
    using Fake::Fake;
    void Refresh() override { Note("Refresh"); }
    void SetUnitSkeleton() override { Note("SetUnitSkeleton"); }
    // The ids keep the order in which they were passed, so 70 and 71 give
    // "GearPage.PlayAnimBuddySlot(70,71)".
    void PlayAnimBuddySlot(const std::vector<std::int64_t>& ids) override {
        Note("PlayAnimBuddySlot(" + JoinIds(ids) + ")");
    }
};

struct FakeLevelDownPopup : Fake<ISinglePlayGearLevelDownPopup> {
    using Fake::Fake;
    void Build(const PlayerGear& gear) override { Note("Build(" + std::to_string(gear.Id()) + ")"); }
    void CompleteLevelDown(const std::vector<PlayerCurrencyDataRecord>& old,
                           const PlayerGearDataRecord& gear) override {
        // Puts the balances first and the gear after the semicolon. With 500 Gold and gear 1 at
        // level 1 the entry is "LevelDown.CompleteLevelDown(Gold=500; gear 1 level 1)".
        Note("CompleteLevelDown(" + JoinAmounts(old) + "; gear " + std::to_string(gear.Id) + " level " +
             std::to_string(gear.Level) + ")");
    }
};

struct FakeGradeUpPopup : Fake<ISinglePlayGearGradeUpPopup> {
    using Fake::Fake;
    void CompleteGradeUp() override { Note("CompleteGradeUp"); }
};

struct FakeGradeUpResultPopup : Fake<ISinglePlayGearGradeUpResultPopup> {
    using Fake::Fake;
    // Gear first, then balances: gear 1 with 500 Gold gives "GradeUpResult.BuildOne(1; Gold=500)".
    // BuildAll uses the same layout with a list of gear ids.
    void BuildOne(std::int64_t gearId, const std::vector<PlayerCurrencyDataRecord>& old) override {
        Note("BuildOne(" + std::to_string(gearId) + "; " + JoinAmounts(old) + ")");
    }
    void BuildAll(const std::vector<std::int64_t>& gearIds,
                  const std::vector<PlayerCurrencyDataRecord>& old) override {
        Note("BuildAll(" + JoinIds(gearIds) + "; " + JoinAmounts(old) + ")");
    }
};

struct FakeResult : Fake<ISinglePlayResult> {
    using Fake::Fake;
    void SetExp(int exp) override { Note("SetExp(" + std::to_string(exp) + ")"); }
    void SetReward(const std::vector<ValuableDropResultDataRecord>& rewards) override {
        Note("SetReward(" + JoinDropIds(rewards) + ")");
    }
    // The cast cuts off the fraction, so 83.9 seconds is noted as 83 and times within the same
    // second cannot be told apart.
    void SetBestTime(float seconds) override { Note("SetBestTime(" + std::to_string(int(seconds)) + ")"); }
};

struct FakePlayManager : Fake<IPlayManager> {
    using Fake::Fake;
    void SetGameReward() override { Note("SetGameReward"); }
    void PlayerRevive(bool isReviveAD) override {
        // The explicit std::string is needed because two plain character pointers cannot be joined
        // with +.
        Note(std::string("PlayerRevive(") + (isReviveAD ? "ad" : "stone") + ")");
    }
};

// Every stand-in, bound on construction and forgotten on destruction; none open or existing.
struct FakeScreens {
    FakeScreens() = default;
    // A copy would reset the links when it is destroyed, while the first object still depends on
    // them.
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;
    // The body runs before the members are destroyed, so the links are reset while the screens
    // they point to still exist.
    ~FakeScreens() { ScreenLinks::Reset(); }

    // Every screen open and existing, or none.
    void SetAllOpen(bool open) {
        for (FakeScreen* screen : All()) {
            screen->SetOpen(open);
            // Needed for the closing case: SetOpen(false) leaves a screen existing if it was so
            // before, and only this call clears that flag.
            screen->SetExisting(open);
        }
    }

    // Must stay ahead of the screens. Members are built in order of declaration and destroyed in
    // reverse, so the journal exists before any screen refers to it and outlives them all.
    Journal journal;
    // The lobby and its common steps.
    FakeLobby lobby{"Lobby", journal};
    // The quoted name is the prefix of this screen's journal entries, so renaming it changes the
    // text that tests have to expect.
    FakeLobbyButtons buttons{"Buttons", journal};
    FakeAccountInfo accountInfo{"AccountInfo", journal};
    FakeStats stats{"Stats", journal};
    FakeRewardPopup rewardPopup{"RewardPopup", journal};
    // Shop, gacha, gear, buddy and evolve.
    FakeShopPage shop{"Shop", journal};
    FakeGachaResultPopup gachaResult{"GachaResult", journal};
    FakeGearPage gearPage{"GearPage", journal};
    FakeRefreshed<ISinglePlayGearPopup> gearPopup{"GearPopup", journal};
    FakeLevelDownPopup levelDown{"LevelDown", journal};
    FakeGradeUpPopup gradeUp{"GradeUp", journal};
    FakeGradeUpResultPopup gradeUpResult{"GradeUpResult", journal};
    FakeBuddyPopup buddyPopup{"BuddyPopup", journal};
    FakeBuddyGetPopup buddyGet{"BuddyGet", journal};
    FakeRefreshed<ISinglePlayEvolvePage> evolvePage{"EvolvePage", journal};
    // Patrol, quests, attendance, mail, chapter rewards and products.
    FakeRefreshed<IPatrolPopup> patrol{"Patrol", journal};
    FakePatrolResultPopup patrolResult{"PatrolResult", journal};
    // A plain Fake is enough where no operation needs recording; only Open and Close can appear
    // for it.
    Fake<IImmediatePatrolPopup> immediatePatrol{"ImmediatePatrol", journal};
    FakeDotted<ISinglePlayQuestAchievementPopup> quest{"Quest", journal};
    FakeDotted<INewbieWeeklyQuestPopup> newbie{"Newbie", journal};
    FakeRefreshed<IAttendancePopup> attendance{"Attendance", journal};
    FakeRefreshed<IMailPopup> mail{"Mail", journal};
    FakeMailDetail mailDetail{"MailDetail", journal};
    FakeRefreshed<IChapterRewardPopup> chapterReward{"ChapterReward", journal};
    FakeRefreshed<IAccountLevelProductScreen> accountLevelProduct{"AccountLevelProduct", journal};
    FakeRefreshed<IPeriodProductScreen> periodProduct{"PeriodProduct", journal};
    // The run.
    FakeResult result{"Result", journal};
    FakePlayManager playManager{"PlayManager", journal};
    Fake<IRevivalPopup> revival{"Revival", journal};

private:
    std::vector<FakeScreen*> All() {
        return {&lobby,         &buttons,       &accountInfo,     &stats,         &rewardPopup,
                &shop,          &gachaResult,   &gearPage,        &gearPopup,     &levelDown,
                &gradeUp,       &gradeUpResult, &buddyPopup,      &buddyGet,      &evolvePage,
                &patrol,        &patrolResult,  &immediatePatrol, &quest,         &newbie,
                &attendance,    &mail,          &mailDetail,      &chapterReward, &accountLevelProduct,
                &periodProduct, &result,        &playManager,     &revival};
    }
};

}  // namespace tqv::test
