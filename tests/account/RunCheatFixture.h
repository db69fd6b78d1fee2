#pragma once
// The account tests of the run and developer-command replies: small tables (chapters 1 to 5 with
// row ids 100 + chapter, gold and diamond), an account with gold and diamonds, and recording
// stand-ins for the screens and run managers those replies reach. Each stand-in call is written to
// one journal as "Screen.Call(arguments)" in call order; a screen reads as open as the test sets
// it, and closing it makes it not open. Replies go through the real reply handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/UiDriver.h"
#include "support/TestTables.h"

#include "account/ScreenLinks.h"
#include "account/links/IAccountLevelProductScreen.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/IMailDetailPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/IPeriodProductScreen.h"
#include "account/links/IPlayManager.h"
#include "account/links/IRevivalPopup.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "account/links/ISinglePlayResult.h"
#include "account/links/ISinglePlayShopPage.h"
#include "account/links/IStatManager.h"

namespace tqv::test::runscreens {

using Journal = std::vector<std::string>;

// Copying is deleted because the bound closures capture the address of this object: a copy would
// have no bindings of its own, and its open flag would drift from the one the links read.
class Recorder {
public:
    Recorder(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Note(const std::string& call) { journal_.push_back(name_ + "." + call); }
    // Leaves no journal entry, so a test can arrange an open screen and still expect a journal
    // that holds only the calls made by replies.
    void SetOpen(bool open) { open_ = open; }

protected:
    template <class Interface>
    void BindAs(Interface* self) {
        // isOpen and isExist read the same flag at the moment they are asked, so a closed screen
        // also counts as not existing. get hands out the pointer whether or not the screen is
        // open.
        ScreenLinks::Bind<Interface>({
            .get = [self] { return self; },
            .isOpen = [this] { return open_; },
            .isExist = [this] { return open_; },
            .open =
                [this, self] {
                    Note("Open");
                    open_ = true;
                    return self;
                },
            .close =
                [this] {
                    // Noted even when the screen was not open: the journal shows the request, not
                    // a change of state.
                    Note("Close");
                    open_ = false;
                },
        });
    }

private:
    std::string name_;
    Journal& journal_;
    bool open_ = false;
};

struct AccountInfo : Recorder, ISinglePlayAccountInfo {
    explicit AccountInfo(Journal& j) : Recorder("AccountInfo", j) { BindAs<ISinglePlayAccountInfo>(this); }
    void Refresh() override { Note("Refresh"); }
};

struct Lobby : Recorder, ISinglePlayLobby {
    explicit Lobby(Journal& j) : Recorder("Lobby", j) { BindAs<ISinglePlayLobby>(this); }
    void RefreshRedDot() override { Note("RefreshRedDot"); }
    void SetSkeletons() override { Note("SetSkeletons"); }
    void CheckNewContentsUnlock() override { Note("CheckNewContentsUnlock"); }
};

struct Buttons : Recorder, ISinglePlayLobbyButtons {
    explicit Buttons(Journal& j) : Recorder("Buttons", j) { BindAs<ISinglePlayLobbyButtons>(this); }
    void RefreshRedDot() override { Note("RefreshRedDot"); }
};

struct Stats : Recorder, IStatManager {
    explicit Stats(Journal& j) : Recorder("Stats", j) { BindAs<IStatManager>(this); }
    void Initialize() override { Note("Initialize"); }
    void RefreshStat() override { Note("RefreshStat"); }
};

struct Result : Recorder, ISinglePlayResult {
    explicit Result(Journal& j) : Recorder("Result", j) { BindAs<ISinglePlayResult>(this); }
    void SetExp(int exp) override { Note("SetExp(" + std::to_string(exp) + ")"); }
    // Writes only the record ids, joined by commas in the order given: ids 1001 and 72 become
    // SetReward(1001,72), and an empty list becomes SetReward(). Counts and types do not show in
    // the journal.
    void SetReward(const std::vector<ValuableDropResultDataRecord>& rewards) override {
        std::string ids;
        for (const ValuableDropResultDataRecord& reward : rewards)
            ids += (ids.empty() ? "" : ",") + std::to_string(reward.Id);
        Note("SetReward(" + ids + ")");
    }
    // The cast drops the fraction, so 150.9 seconds is noted as 150 and expected journals need no
    // float formatting.
    void SetBestTime(float seconds) override { Note("SetBestTime(" + std::to_string(int(seconds)) + ")"); }
};

struct PlayManager : Recorder, IPlayManager {
    explicit PlayManager(Journal& j) : Recorder("PlayManager", j) { BindAs<IPlayManager>(this); }
    void SetGameReward() override { Note("SetGameReward"); }
    // Turns the flag into a word, so an expected journal says which kind of revival was asked for.
    void PlayerRevive(bool isReviveAD) override {
        Note(std::string("PlayerRevive(") + (isReviveAD ? "ad" : "stone") + ")");
    }
};

struct RevivalPopup : Recorder, IRevivalPopup {
    explicit RevivalPopup(Journal& j) : Recorder("Revival", j) { BindAs<IRevivalPopup>(this); }
};

struct Attendance : Recorder, IAttendancePopup {
    explicit Attendance(Journal& j) : Recorder("Attendance", j) { BindAs<IAttendancePopup>(this); }
    void Refresh() override { Note("Refresh"); }
};

struct ShopPage : Recorder, ISinglePlayShopPage {
    // The journal prefix is this string, not the type name: an entry reads Shop.RefreshDaily, and
    // expected journals must use that form.
    explicit ShopPage(Journal& j) : Recorder("Shop", j) { BindAs<ISinglePlayShopPage>(this); }
    void RefreshGacha() override { Note("RefreshGacha"); }
    void RefreshDaily() override { Note("RefreshDaily"); }
    void RefreshGold() override { Note("RefreshGold"); }
};

struct NewbiePopup : Recorder, INewbieWeeklyQuestPopup {
    explicit NewbiePopup(Journal& j) : Recorder("Newbie", j) { BindAs<INewbieWeeklyQuestPopup>(this); }
    void Refresh() override { Note("Refresh"); }
    void RefreshRedDot() override { Note("RefreshRedDot"); }
};

struct MailPopup : Recorder, IMailPopup {
    explicit MailPopup(Journal& j) : Recorder("Mail", j) { BindAs<IMailPopup>(this); }
    void Refresh() override { Note("Refresh"); }
};

struct MailDetailPopup : Recorder, IMailDetailPopup {
    explicit MailDetailPopup(Journal& j) : Recorder("MailDetail", j) { BindAs<IMailDetailPopup>(this); }
    void Refresh() override { Note("Refresh"); }
};

struct PeriodProducts : Recorder, IPeriodProductScreen {
    explicit PeriodProducts(Journal& j) : Recorder("PeriodProducts", j) {
        BindAs<IPeriodProductScreen>(this);
    }
    void Refresh() override { Note("Refresh"); }
};

struct AccountLevelProducts : Recorder, IAccountLevelProductScreen {
    explicit AccountLevelProducts(Journal& j) : Recorder("AccountLevelProducts", j) {
        BindAs<IAccountLevelProductScreen>(this);
    }
    void Refresh() override { Note("Refresh"); }
};

// Every stand-in, bound on construction; none open.
struct Screens {
    Journal journal;
    AccountInfo accountInfo{journal};
    Lobby lobby{journal};
    Buttons buttons{journal};
    Stats stats{journal};
    Result result{journal};
    PlayManager playManager{journal};
    RevivalPopup revival{journal};
    Attendance attendance{journal};
    ShopPage shop{journal};
    NewbiePopup newbie{journal};
    MailPopup mail{journal};
    MailDetailPopup mailDetail{journal};
    PeriodProducts periodProducts{journal};
    AccountLevelProducts accountLevelProducts{journal};
};

}  // namespace tqv::test::runscreens

namespace tqv::test {

class RunCheatFixture : public AccountFixture {
public:
    static constexpr std::int64_t kPlayerId = 77;
    // Id of the account's own gold record, not to be confused with kGoldDataId, the row of gold in
    // CurrencyData. Both are plain integers, so the compiler does not catch a mix-up.
    static constexpr std::int64_t kGoldId = 1001;
    static constexpr std::int64_t kDiamondId = 1002;
    static constexpr int kGoldDataId = 1;

protected:
    // A failed table load is a fatal assertion: it leaves SetUp at once and the test body is not
    // run. TearDown still runs then, with screens_ empty, which reset accepts.
    void SetUp() override {
        AccountFixture::SetUp();
        ASSERT_TRUE(DataManager::Initialize("memory", std::make_shared<MemoryReader>(Tables())).ok);
        // The journal is not cleared after this point, so any screen call caused by the steps
        // below would stand in front of the calls a test expects.
        screens_ = std::make_unique<runscreens::Screens>();
        PlayerSpec spec;
        spec.PlayerId = kPlayerId;
        spec.Exp = 1000;
        spec.Level = 4;
        spec.LoginDays = 6;
        Player().Spec()->HandleLoginResult(spec);
        Player().Currency()->Refresh(
            {{Currency(kGoldId, CurrencyType::Gold, 1000), Currency(kDiamondId, CurrencyType::Diamond, 50)}});
    }

    void TearDown() override {
        AccountFixture::TearDown();
        screens_.reset();
    }

    // Valid only between SetUp and TearDown, as the pointer is empty outside them.
    runscreens::Screens& Screens() { return *screens_; }
    const runscreens::Journal& Calls() const { return screens_->journal; }

public:
    // The server clock of the fixture.
    static DateTime Noon() { return At(12, 0, 0); }

    // Chapter row ids differ from chapter numbers, so that a look-up of the wrong one shows.
    static int ChapterRowId(int chapter) { return 100 + chapter; }

    // Static and public, like the helpers after it, so parameter lists outside the fixture can use
    // them before any test object exists. Chapter 3 becomes the row with Id 103 and Chapter 3.
    static std::map<std::string, std::string> Tables() {
        std::vector<std::string> chapters;
        for (int chapter = 1; chapter <= 5; ++chapter)
            chapters.push_back("<Id>" + std::to_string(ChapterRowId(chapter)) + "</Id><Chapter>" +
                               std::to_string(chapter) + "</Chapter>");
        return {{"ChapterData", Table("ChapterData", chapters)},
                {"CurrencyData", Table("CurrencyData", {"<Id>1</Id><CurrencyType>Gold</CurrencyType>",
                                                        "<Id>2</Id><CurrencyType>Diamond</CurrencyType>"})}};
    }

    // Returns the concrete reply type, so the caller can fill its fields before delivering it as a
    // base packet.
    template <class Reply>
    static std::shared_ptr<Reply> Make(ReplyCode code = ReplyCode::Success) {
        auto reply = std::make_shared<Reply>();
        reply->ReplyCode = code;
        return reply;
    }

    // The record is filled by position: amount, type, id, player. Amount and id are both 64-bit
    // integers, so swapping them would compile unnoticed.
    static PlayerCurrencyDataRecord Currency(std::int64_t id, CurrencyType type, std::int64_t amount) {
        return {amount, type, id, kPlayerId};
    }
    // Chapter 3 gives record id 503 and row id 103, three different numbers for one chapter. The
    // best time is in minutes, while the result screen is given seconds.
    static PlayerClearFieldDataRecord Field(int chapter, bool cleared, float bestMinutes = 0) {
        PlayerClearFieldDataRecord field;
        field.Id = 500 + chapter;
        field.DataId = ChapterRowId(chapter);
        field.IsClear = cleared;
        field.BestMinutes = bestMinutes;
        field.PlayerId = kPlayerId;
        return field;
    }
    static ValuableDropResultDataRecord GoldDrop(std::int64_t id, std::int64_t count) {
        return {kGoldDataId, DataType::Currency, id, false, kPlayerId, count};
    }

    // Gives -1 when the account has no record of the currency, which keeps that apart from a
    // record holding 0.
    static std::int64_t AmountOf(CurrencyType type) {
        const PlayerCurrency* currency = Player().Currency()->GetByCurrencyType(type);
        return currency ? currency->Amount() : -1;
    }
    static int SelectedChapter() { return MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 0); }
    // An empty result means that the warning is hidden or that its text is empty.
    static std::string WarningText() {
        return platform::UiDriver::IsVisible("UIWarning") ? platform::UiDriver::GetText("UIWarning/textMsg")
                                                          : "";
    }

private:
    std::unique_ptr<runscreens::Screens> screens_;
};

}  // namespace tqv::test
