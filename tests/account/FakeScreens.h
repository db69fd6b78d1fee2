#pragma once
// Recording stand-ins for the screens the meta-game reply handlers reach. Every call is written to
// one journal as "Screen.Call(arguments)", in call order; a screen reads as open or existing as the
// test sets it, opening one makes it open, closing it makes it not open.
#include <cstdint>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/IBuddyPopup.h"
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
#include "account/links/ISinglePlayShopPage.h"
#include "account/links/IStatManager.h"
#include "data/EnumInfo.h"

namespace tqv::test {

using Journal = std::vector<std::string>;

inline std::string JoinIds(const std::vector<std::int64_t>& ids) {
    std::string text;
    for (const std::int64_t id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// "Gold=1000,Diamond=50"
inline std::string JoinAmounts(const std::vector<PlayerCurrencyDataRecord>& amounts) {
    std::string text;
    for (const PlayerCurrencyDataRecord& amount : amounts)
        text += (text.empty() ? "" : ",") + std::string(EnumName(amount.CurrencyType)) + "=" +
                std::to_string(amount.Amount);
    return text;
}

class FakeScreen {
public:
    FakeScreen(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    FakeScreen(const FakeScreen&) = delete;
    FakeScreen& operator=(const FakeScreen&) = delete;

    void Note(const std::string& call) { journal_.push_back(name_ + "." + call); }
    // On the screen stack; opening also makes it exist, closing leaves it existing.
    void SetOpen(bool open) {
        open_ = open;
        exist_ = exist_ || open;
    }
    // Created, shown or not.
    void SetExisting(bool exist) { exist_ = exist; }

protected:
    template <class Interface>
    void BindAs(Interface* self) {
        ScreenLinks::Bind<Interface>({
            .get = [self] { return self; },
            .isOpen = [this] { return open_; },
            .isExist = [this] { return exist_; },
            .open =
                [this, self] {
                    Note("Open");
                    SetOpen(true);
                    return self;
                },
            .close =
                [this] {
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

struct FakeLobby : FakeScreen, ISinglePlayLobby {
    explicit FakeLobby(Journal& journal) : FakeScreen("Lobby", journal) { BindAs<ISinglePlayLobby>(this); }
    void RefreshRedDot() override { Note("RefreshRedDot"); }
    void SetSkeletons() override { Note("SetSkeletons"); }
    void CheckNewContentsUnlock() override { Note("CheckNewContentsUnlock"); }
};

struct FakeLobbyButtons : FakeScreen, ISinglePlayLobbyButtons {
    explicit FakeLobbyButtons(Journal& journal) : FakeScreen("Buttons", journal) {
        BindAs<ISinglePlayLobbyButtons>(this);
    }
    void RefreshRedDot() override { Note("RefreshRedDot"); }
};

struct FakeAccountInfo : FakeScreen, ISinglePlayAccountInfo {
    explicit FakeAccountInfo(Journal& journal) : FakeScreen("AccountInfo", journal) {
        BindAs<ISinglePlayAccountInfo>(this);
    }
    void Refresh() override { Note("Refresh"); }
};

struct FakeStats : FakeScreen, IStatManager {
    explicit FakeStats(Journal& journal) : FakeScreen("Stats", journal) { BindAs<IStatManager>(this); }
    void Initialize() override { Note("Initialize"); }
    void RefreshStat() override { Note("RefreshStat"); }
};

struct FakeGachaResultPopup : FakeScreen, ISinglePlayGachaResultPopup {
    explicit FakeGachaResultPopup(Journal& journal) : FakeScreen("GachaResult", journal) {
        BindAs<ISinglePlayGachaResultPopup>(this);
    }
    void Build(const std::vector<ValuableDropResultDataRecord>& results) override {
        std::vector<std::int64_t> ids;
        for (const ValuableDropResultDataRecord& result : results)
            ids.push_back(result.Id);
        Note("Build(" + JoinIds(ids) + ")");
    }
};

struct FakeShopPage : FakeScreen, ISinglePlayShopPage {
    explicit FakeShopPage(Journal& journal) : FakeScreen("Shop", journal) {
        BindAs<ISinglePlayShopPage>(this);
    }
    void RefreshGacha() override { Note("RefreshGacha"); }
    void RefreshDaily() override { Note("RefreshDaily"); }
    void RefreshGold() override { Note("RefreshGold"); }
};

struct FakeGearPage : FakeScreen, ISinglePlayGearPage {
    explicit FakeGearPage(Journal& journal) : FakeScreen("GearPage", journal) {
        BindAs<ISinglePlayGearPage>(this);
    }
    void Refresh() override { Note("Refresh"); }
    void SetUnitSkeleton() override { Note("SetUnitSkeleton"); }
    void PlayAnimBuddySlot(const std::vector<std::int64_t>& ids) override {
        Note("PlayAnimBuddySlot(" + JoinIds(ids) + ")");
    }
};

struct FakeGearPopup : FakeScreen, ISinglePlayGearPopup {
    explicit FakeGearPopup(Journal& journal) : FakeScreen("GearPopup", journal) {
        BindAs<ISinglePlayGearPopup>(this);
    }
    void Refresh() override { Note("Refresh"); }
};

struct FakeLevelDownPopup : FakeScreen, ISinglePlayGearLevelDownPopup {
    explicit FakeLevelDownPopup(Journal& journal) : FakeScreen("LevelDown", journal) {
        BindAs<ISinglePlayGearLevelDownPopup>(this);
    }
    void CompleteLevelDown(const std::vector<PlayerCurrencyDataRecord>& old,
                           const PlayerGearDataRecord& gear) override {
        Note("CompleteLevelDown(" + JoinAmounts(old) + "; gear " + std::to_string(gear.Id) + " level " +
             std::to_string(gear.Level) + ")");
    }
};

struct FakeGradeUpPopup : FakeScreen, ISinglePlayGearGradeUpPopup {
    explicit FakeGradeUpPopup(Journal& journal) : FakeScreen("GradeUp", journal) {
        BindAs<ISinglePlayGearGradeUpPopup>(this);
    }
    void CompleteGradeUp() override { Note("CompleteGradeUp"); }
};

struct FakeGradeUpResultPopup : FakeScreen, ISinglePlayGearGradeUpResultPopup {
    explicit FakeGradeUpResultPopup(Journal& journal) : FakeScreen("GradeUpResult", journal) {
        BindAs<ISinglePlayGearGradeUpResultPopup>(this);
    }
    void BuildOne(std::int64_t gearId, const std::vector<PlayerCurrencyDataRecord>& old) override {
        Note("BuildOne(" + std::to_string(gearId) + "; " + JoinAmounts(old) + ")");
    }
    void BuildAll(const std::vector<std::int64_t>& gearIds,
                  const std::vector<PlayerCurrencyDataRecord>& old) override {
        Note("BuildAll(" + JoinIds(gearIds) + "; " + JoinAmounts(old) + ")");
    }
};

struct FakeBuddyPopup : FakeScreen, IBuddyPopup {
    explicit FakeBuddyPopup(Journal& journal) : FakeScreen("BuddyPopup", journal) {
        BindAs<IBuddyPopup>(this);
    }
    void Refresh() override { Note("Refresh"); }
};

struct FakeBuddyGetPopup : FakeScreen, IBuddyGetPopup {
    explicit FakeBuddyGetPopup(Journal& journal) : FakeScreen("BuddyGet", journal) {
        BindAs<IBuddyGetPopup>(this);
    }
    void Build(int buddyDataId) override { Note("Build(" + std::to_string(buddyDataId) + ")"); }
};

struct FakeEvolvePage : FakeScreen, ISinglePlayEvolvePage {
    explicit FakeEvolvePage(Journal& journal) : FakeScreen("EvolvePage", journal) {
        BindAs<ISinglePlayEvolvePage>(this);
    }
    void Refresh() override { Note("Refresh"); }
};

// Every screen of the gacha, gear, buddy and evolve handlers, bound on construction; none open.
struct FakeScreens {
    Journal journal;
    FakeLobby lobby{journal};
    FakeLobbyButtons buttons{journal};
    FakeAccountInfo accountInfo{journal};
    FakeStats stats{journal};
    FakeGachaResultPopup gachaResult{journal};
    FakeShopPage shop{journal};
    FakeGearPage gearPage{journal};
    FakeGearPopup gearPopup{journal};
    FakeLevelDownPopup levelDown{journal};
    FakeGradeUpPopup gradeUp{journal};
    FakeGradeUpResultPopup gradeUpResult{journal};
    FakeBuddyPopup buddyPopup{journal};
    FakeBuddyGetPopup buddyGet{journal};
    FakeEvolvePage evolvePage{journal};
};

}  // namespace tqv::test
