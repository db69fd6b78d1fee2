// The lobby's start button against the account's energy: refused below 5 (no request, the energy
// popup instead), a GameStart of the selected chapter in normal mode from 5 on.
#include "RunScreenFixture.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "packets/RequestPackets/GameStart.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv::test {
namespace {

class LobbyStart : public RunScreenFixture {
protected:
    // Logged in with that energy, stored now on the server clock, so no recovery adds to it.
    static void HoldEnergy(int energy) {
        PlayerSpec spec;
        spec.PlayerId = 77;
        Player().Spec()->HandleLoginResult(spec);
        Player().Spec()->HandleEnergyUpdated(energy, ApiNetworkManager::Instance().ServerTime());
    }
    // Presses start in the open lobby with chapter 3 selected; the requests posted.
    std::size_t PressStart(int energy) {
        UISinglePlayLobby::SetEnergyPopupOpener([this] { ++popups_; });
        HoldEnergy(energy);
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 3);
        UIManager::Instance().OpenUI<UISinglePlayLobby>();
        EXPECT_TRUE(platform::UiDriver::Click("UISinglePlayLobby/btnStart"));
        return PostQueued();
    }

    int popups_ = 0;
};

TEST_F(LobbyStart, FourEnergyOpensTheEnergyPopupAndSendsNothing) {
    EXPECT_EQ(PressStart(4), 0u);
    EXPECT_EQ(popups_, 1);
    EXPECT_EQ(Analytics().Count("funnel_11_press_start"), 0);
}

TEST_F(LobbyStart, FiveEnergyStartsTheSelectedChapterInNormalMode) {
    MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, "Challenge");
    ASSERT_EQ(PressStart(5), 1u);
    EXPECT_EQ(popups_, 0);
    const auto start = Posted<RequestPackets::GameStart>(0);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Chapter, 3);
    EXPECT_EQ(MyPlayerPrefs::GetString(PlayerPrefsKey::GameMode), "Normal");
    const auto* event = Analytics().Last("funnel_11_press_start");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("chapter"), "3");
}

}  // namespace
}  // namespace tqv::test
