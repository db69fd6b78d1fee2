/*
 * Lets tests run reply handlers without real UI and compare the resulting screen calls as plain
 * strings such as "Lobby.RefreshRedDot". MetaScreens owns the journal and the fakes and binds each
 * fake to its interface in ScreenLinks, through which handlers reach it. The fixture loads the
 * tables before creating the screens and drops the screens before the account is torn down. The
 * record helpers share one convention for currency ids, so that rewards and held balances meet.
 */
#pragma once
// The meta-game reply tests' set-up: the account with the shipped tables, and recording stand-ins
// for the lobby's screens. Every call a reply handler makes on a screen, opening and closing
// included, lands in one journal in the order it was made; each screen is open and existing as the
// test sets it.
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"

#include "account/ScreenLinks.h"
#include "account/links/IAccountLevelProductScreen.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/IChapterRewardPopup.h"
#include "account/links/IImmediatePatrolPopup.h"
#include "account/links/IMailDetailPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/IPatrolPopup.h"
#include "account/links/IPatrolResultPopup.h"
#include "account/links/IPeriodProductScreen.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "account/links/ISinglePlayQuestAchievementPopup.h"
#include "account/links/ISinglePlayQuestAchievementResultPopup.h"
#include "account/links/ISinglePlayShopPage.h"

namespace tqv::test::rewards {

using Journal = std::vector<std::string>;

// Common part of the fakes: a name to prefix the calls with and the shared journal. The journal is
// held by reference, so it must outlive the screen.
class FakeScreen {
public:
    FakeScreen(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    void Note(const std::string& call) { journal_.push_back(name_ + "." + call); }

    // Plain flags that the ScreenLinks bindings read at the time of each query, so a test may
    // change them at any point before a reply.
    bool open = false;
    bool exists = false;

private:
    std::string name_;
    Journal& journal_;
};

// The fakes derive from the interface for the handlers and from FakeScreen for the recording; the
// inherited constructor passes the name and journal on.
struct FakeLobby : ISinglePlayLobby, FakeScreen {
    using FakeScreen::FakeScreen;
    void RefreshRedDot() override { Note("RefreshRedDot"); }
    void SetSkeletons() override { Note("SetSkeletons"); }
    void CheckNewContentsUnlock() override { Note("CheckNewContentsUnlock"); }
};

struct FakeLobbyButtons : ISinglePlayLobbyButtons, FakeScreen {
    using FakeScreen::FakeScreen;
    void RefreshRedDot() override { Note("RefreshRedDot"); }
};

// Refresh alone: the account bar, the attendance, mail, chapter reward, patrol and product screens.
template <class Interface>
struct FakeRefreshed : Interface, FakeScreen {
    using FakeScreen::FakeScreen;
    void Refresh() override { Note("Refresh"); }
};

// Refresh and RefreshRedDot: the quest popup and the newbie weekly quest popup.
template <class Interface>
struct FakeDotted : Interface, FakeScreen {
    using FakeScreen::FakeScreen;
    void Refresh() override { Note("Refresh"); }
    void RefreshRedDot() override { Note("RefreshRedDot"); }
};

struct FakeRewardPopup : ISinglePlayQuestAchievementResultPopup, FakeScreen {
    using FakeScreen::FakeScreen;
    void Build(int point, const std::vector<RewardDataRecord>& shown) override {
        // The journal holds just the point, as in "RewardPopup.Build(20)"; the list itself is
        // copied to rewards for tests that check its contents.
        Note("Build(" + std::to_string(point) + ")");
        rewards = shown;
    }
    // What the latest Build was given; a further call overwrites it.
    std::vector<RewardDataRecord> rewards;
};

struct FakeShopPage : ISinglePlayShopPage, FakeScreen {
    using FakeScreen::FakeScreen;
    void RefreshGacha() override { Note("RefreshGacha"); }
    void RefreshDaily() override { Note("RefreshDaily"); }
    void RefreshGold() override { Note("RefreshGold"); }
};

struct FakePatrolResultPopup : IPatrolResultPopup, FakeScreen {
    using FakeScreen::FakeScreen;
    void Build(const std::vector<ValuableDropResultDataRecord>& shown) override {
        // Records the number of drops shown, not which ones they were.
        Note("Build(" + std::to_string(shown.size()) + ")");
    }
};

// Has no calls of its own to record, so it appears in the journal through Open and Close alone.
struct FakeImmediatePatrolPopup : IImmediatePatrolPopup, FakeScreen {
    using FakeScreen::FakeScreen;
};

struct FakeBuddyGetPopup : IBuddyGetPopup, FakeScreen {
    using FakeScreen::FakeScreen;
    void Build(int buddyDataId) override { Note("Build(" + std::to_string(buddyDataId) + ")"); }
};

// Every screen the meta-game replies reach, bound on construction and forgotten on destruction.
class MetaScreens {
public:
    // Binds each fake under its interface type. A new screen needs a member, a line here and an
    // entry in All, or SetAllOpen would pass it by.
    MetaScreens() {
        Bind<ISinglePlayLobby>(lobby);
        Bind<ISinglePlayLobbyButtons>(buttons);
        Bind<ISinglePlayAccountInfo>(accountInfo);
        Bind<ISinglePlayQuestAchievementResultPopup>(rewardPopup);
        Bind<ISinglePlayShopPage>(shop);
        Bind<IPatrolPopup>(patrol);
        Bind<IPatrolResultPopup>(patrolResult);
        Bind<IImmediatePatrolPopup>(immediatePatrol);
        Bind<ISinglePlayQuestAchievementPopup>(quest);
        Bind<INewbieWeeklyQuestPopup>(newbie);
        Bind<IBuddyGetPopup>(buddyGet);
        Bind<IAttendancePopup>(attendance);
        Bind<IMailPopup>(mail);
        Bind<IMailDetailPopup>(mailDetail);
        Bind<IChapterRewardPopup>(chapterReward);
        Bind<IAccountLevelProductScreen>(accountLevelProduct);
        Bind<IPeriodProductScreen>(periodProduct);
    }
    // The bindings capture references to the members below, so they must be gone before those
    // members are.
    ~MetaScreens() { ScreenLinks::Reset(); }
    // A copy would have fakes writing to the first object's journal and bindings that still point
    // at the first object's screens.
    MetaScreens(const MetaScreens&) = delete;
    MetaScreens& operator=(const MetaScreens&) = delete;

    // Every screen shown, or none.
    void SetAllOpen(bool open) {
        // Sets the flags directly and not through the bindings, so preparing a test leaves no Open
        // or Close in the journal.
        for (FakeScreen* screen : All())
            screen->open = screen->exists = open;
    }

    // Declared before the fakes, so it is built before them and destroyed after them; they all
    // keep a reference to it.
    Journal journal;
    FakeLobby lobby{"Lobby", journal};
    FakeLobbyButtons buttons{"Buttons", journal};
    FakeRefreshed<ISinglePlayAccountInfo> accountInfo{"AccountInfo", journal};
    FakeRewardPopup rewardPopup{"RewardPopup", journal};
    FakeShopPage shop{"Shop", journal};
    FakeRefreshed<IPatrolPopup> patrol{"Patrol", journal};
    FakePatrolResultPopup patrolResult{"PatrolResult", journal};
    FakeImmediatePatrolPopup immediatePatrol{"ImmediatePatrol", journal};
    FakeDotted<ISinglePlayQuestAchievementPopup> quest{"Quest", journal};
    FakeDotted<INewbieWeeklyQuestPopup> newbie{"Newbie", journal};
    FakeBuddyGetPopup buddyGet{"BuddyGet", journal};
    FakeRefreshed<IAttendancePopup> attendance{"Attendance", journal};
    FakeRefreshed<IMailPopup> mail{"Mail", journal};
    FakeRefreshed<IMailDetailPopup> mailDetail{"MailDetail", journal};
    FakeRefreshed<IChapterRewardPopup> chapterReward{"ChapterReward", journal};
    FakeRefreshed<IAccountLevelProductScreen> accountLevelProduct{"AccountLevelProduct", journal};
    FakeRefreshed<IPeriodProductScreen> periodProduct{"PeriodProduct", journal};

private:
    std::vector<FakeScreen*> All() {
        return {&lobby,        &buttons,    &accountInfo,   &rewardPopup,
                &shop,         &patrol,     &patrolResult,  &immediatePatrol,
                &quest,        &newbie,     &buddyGet,      &attendance,
                &mail,         &mailDetail, &chapterReward, &accountLevelProduct,
                &periodProduct};
    }

    template <class Interface, class Fake>
    static void Bind(Fake& fake) {
        ScreenLinks::Binding<Interface> binding;
        binding.get = [&fake]() -> Interface* { return &fake; };
        binding.isOpen = [&fake] { return fake.open; };
        binding.isExist = [&fake] { return fake.exists; };
        binding.open = [&fake]() -> Interface* {
            // The call is noted before the state changes, and opening also makes the screen exist,
            // as a handler may ask for either afterwards.
            fake.Note("Open");
            fake.open = fake.exists = true;
            return &fake;
        };
        // A closed screen still exists: exists stays as it was, so handlers that ask isExist and
        // not isOpen can still reach it.
        binding.close = [&fake] {
            fake.Note("Close");
            fake.open = false;
        };
        ScreenLinks::Bind<Interface>(std::move(binding));
    }
};

// The currency table ids of the shipped tables.
constexpr int kGoldDataId = 1;
constexpr int kDiamondDataId = 2;

template <class Reply>
std::shared_ptr<Reply> NewReply(ReplyCode code = ReplyCode::Success) {
    auto reply = std::make_shared<Reply>();
    reply->ReplyCode = code;
    return reply;
}

// The data id leads in the aggregate, followed by type, record id, a player id of 0 and the count.
// The record id may be left at 0 for rewards where it plays no part.
inline RewardDataRecord Reward(DataType type, int dataId, std::int64_t count, std::int64_t id = 0) {
    return RewardDataRecord{dataId, type, id, 0, count};
}

// The account's balance of a currency is the record whose id is the type's value (see Hold); a
// currency reward names that record.
inline std::int64_t HeldCurrencyId(CurrencyType type) {
    // Tying the record id to the enum value lets Hold and CurrencyReward agree without looking
    // anything up: a reward of 40 Gold names the very record that Hold(Gold, 500) stored.
    return static_cast<std::int64_t>(type);
}

inline RewardDataRecord CurrencyReward(CurrencyType type, std::int64_t count) {
    // Knows two currencies: any type but Gold gets the Diamond table id, while the record id still
    // follows the type, so pass just these two.
    return Reward(DataType::Currency, type == CurrencyType::Gold ? kGoldDataId : kDiamondDataId, count,
                  HeldCurrencyId(type));
}

class RewardReplyFixture : public AccountFixture {
protected:
    // A failed table load ends the set-up here, before the screens exist; GoogleTest then skips
    // the test body but still runs TearDown, which copes with an empty screens_.
    void SetUp() override {
        AccountFixture::SetUp();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        screens_ = std::make_unique<MetaScreens>();
    }

    void TearDown() override {
        // Unbinds the screens while the account is still up, so that nothing in the base teardown
        // can reach a destroyed fake.
        screens_.reset();
        AccountFixture::TearDown();
    }

    MetaScreens& Screens() { return *screens_; }
    // Returned by reference, so a test can clear the calls made during its preparation before it
    // delivers the reply.
    Journal& Calls() { return screens_->journal; }

    // Adds the balance or overwrites an earlier one, as the record id is the same for each call
    // with that type.
    static void Hold(CurrencyType type, std::int64_t amount) {
        Player().Currency()->AddOrUpdate(PlayerCurrencyDataRecord{amount, type, HeldCurrencyId(type), 0});
    }
    // Gives -1 for a currency that was never held, apart from a held balance of 0.
    static std::int64_t Balance(CurrencyType type) {
        const PlayerCurrency* held = Player().Currency()->GetByCurrencyType(type);
        return held ? held->Amount() : -1;
    }

private:
    std::unique_ptr<MetaScreens> screens_;
};

}  // namespace tqv::test::rewards
