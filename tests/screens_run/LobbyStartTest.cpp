// The lobby's start button against the account's energy: refused below 5 (no request, the energy
// popup instead), a GameStart of the selected chapter in normal mode from 5 on.
#include <optional>

#include "RunScreenFixture.h"
#include "account/links/ISinglePlayEnergyPopup.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "packets/RequestPackets/GameStart.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv::test {
namespace {

struct EnergyPopup : ISinglePlayEnergyPopup {};

class LobbyStart : public RunScreenFixture {
protected:
    // Logged in with that energy, stored now on the server clock, so no recovery adds to it.
    static void HoldEnergy(int energy) {
        PlayerSpec spec;
        spec.PlayerId = 77;
        Player().Spec()->HandleLoginResult(spec);
        Player().Spec()->HandleEnergyUpdated(energy, ApiNetworkManager::Instance().ServerTime());
    }
    // Presses start in the open lobby with chapter 3 selected and "Challenge" stored as the mode;
    // the GameStart posted, if any.
    std::optional<RequestPackets::GameStart> PressStart(int energy) {
        ScreenLinks::Bind<ISinglePlayEnergyPopup>({.get = [this] { return &popup_; },
                                                   .open =
                                                       [this] {
                                                           ++popups_;
                                                           return &popup_;
                                                       }});
        HoldEnergy(energy);
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 3);
        MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, "Challenge");
        UIManager::Instance().OpenUI<UISinglePlayLobby>();
        EXPECT_TRUE(platform::UiDriver::Click("UISinglePlayLobby/btnStart"));
        const std::size_t posted = PostQueued();
        for (std::size_t i = 0; i < posted; ++i)
            if (auto start = Posted<RequestPackets::GameStart>(i))
                return start;
        return std::nullopt;
    }

    EnergyPopup popup_;
    int popups_ = 0;
};

TEST_F(LobbyStart, FiveEnergyStartsTheSelectedChapterAndFourOpensTheEnergyPopup) {
    struct Case {
        int energy;
        bool starts;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.energy);
        TearDown();
        SetUp();
        const auto start = PressStart(c.energy);
        EXPECT_EQ(start.has_value(), c.starts);
        EXPECT_EQ(popups_, c.starts ? 0 : 1);
        const auto* event = Analytics().Last("funnel_11_press_start");
        EXPECT_EQ(event != nullptr, c.starts);
        if (!c.starts)
            continue;
        EXPECT_EQ(start->Chapter, 3);
        EXPECT_EQ(MyPlayerPrefs::GetString(PlayerPrefsKey::GameMode), "Normal");
        EXPECT_EQ(event->Value("chapter"), "3");
    }
}

}  // namespace
}  // namespace tqv::test
