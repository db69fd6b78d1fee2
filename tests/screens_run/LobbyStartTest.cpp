// The lobby's start button against the account's energy: refused below 5 (no request, the energy
// popup instead), a GameStart of the selected chapter in normal mode from 5 on.
#include <optional>

#include "RunScreenFixture.h"
#include "account/links/ISinglePlayEnergyPopup.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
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
        for (const int chapter : {1, 2}) {
            PlayerClearFieldDataRecord field;
            field.Id = chapter;
            field.DataId = chapter;
            field.IsClear = true;
            Player().ClearField()->AddOrUpdate(field);
        }
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 3);
        MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, "Challenge");
        UIManager::Instance().OpenUI<UISinglePlayLobby>();
        // The opening's mailbox request goes first.
        EXPECT_EQ(PostQueued(), 1u);
        ReplyPackets::PlayerMailRefreshResult mails;
        mails.ReplyCode = ReplyCode::Success;
        Answer(0, mails, [] { return ApiNetworkManager::Instance().IsIdle(); });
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

class LobbyStartEnergy : public LobbyStart, public ::testing::WithParamInterface<int> {};

TEST_P(LobbyStartEnergy, FiveStartsTheSelectedChapterAndFourOpensTheEnergyPopup) {
    const bool starts = GetParam() >= UISinglePlayLobby::kStartEnergy;
    const auto start = PressStart(GetParam());
    EXPECT_EQ(start.has_value(), starts);
    EXPECT_EQ(popups_, starts ? 0 : 1);
    const auto* event = Analytics().Last("funnel_11_press_start");
    ASSERT_EQ(event != nullptr, starts);
    if (!starts)
        return;
    EXPECT_EQ(start->Chapter, 3);
    EXPECT_EQ(MyPlayerPrefs::GetString(PlayerPrefsKey::GameMode), "Normal");
    EXPECT_EQ(event->Value("chapter"), "3");
}

INSTANTIATE_TEST_SUITE_P(Energy, LobbyStartEnergy, ::testing::Values(4, 5));

}  // namespace
}  // namespace tqv::test
