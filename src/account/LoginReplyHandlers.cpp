/*
 * Carries the sign-in from the login reply to the first screen of play. Register binds a handler
 * to each reply class; a successful login stores the token, then either goes on at once or waits
 * for the terms popup and the terms reply. Both paths meet in HandleLoginResultAfterAgreeTerms,
 * which fills MyPlayer and then opens the lobby or starts chapter 1. A login that matches two
 * accounts stops at a choice popup, whose buttons send the login again. The token and ping
 * handlers keep the network manager's token and ping time current.
 */
#include "account/LoginReplyHandlers.h"

#include <memory>

#include "account/LobbyEntry.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IStatManager.h"
#include "data/LoginType.h"
#include "data/TutorialType.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/UIAccountConnectPopup.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyPackets/AgreeTermsResult.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelUpRewardResult.h"
#include "packets/ReplyPackets/PlayerTutorialResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/AgreeTerms.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Login.h"

namespace tqv {
namespace {

constexpr int kFirstChapter = 1;

// Both choices of the account popup come through here and differ only in the login type. The
// unique id is read from the saved preferences at the time of sending, where a completed login
// stores it.
void SendLogin(LoginType loginType) {
    RequestPackets::Login login;
    login.KeyAdd = true;
    login.HashId = ApiNetworkManager::Instance().UserHashId();
    login.UniqueId = MyPlayerPrefs::GetString(PlayerPrefsKey::UserUniqueId);
    login.LoginType = loginType;
    ApiNetworkManager::Instance().SenderA().Send(std::move(login));
}

bool HasFinishedInGameTutorial() {
    const MyPlayerPlayerFlagComponent* flags = MyPlayer::Instance().PlayerFlag();
    // Without the flag component the tutorial counts as not finished, which leads EnterGame to
    // chapter 1.
    return flags && flags->CheckTutorial(TutorialType::InGame);
}

// The user keeps the account saved on this device (cancel) or takes the signed-in one (confirm);
// either way the login is sent again and its reply comes back to the login handler.
void OfferAccountChoice() {
    UIAccountConnectPopup* popup = UIManager::Instance().GetUI<UIAccountConnectPopup>();
    // Without the popup no login is sent again, so the sign-in stops here.
    if (!popup)
        return;
    popup->Open();
    LocalizeManager& texts = LocalizeManager::Instance();
    popup->Build(
        texts.GetText("UIAccountSelect_Desc"), texts.GetText("UIAccountSelect_Saved"),
        texts.GetText("UIAccountSelect_Certificated"), [] { SendLogin(LoginType::UniqueId); },
        [] { SendLogin(LoginType::MemberId); });
}

// An account that has played the in-game tutorial sees the lobby; a new one goes straight into
// chapter 1 in normal mode.
void EnterGame() {
    // MyPlayer::HandleLoginResult does not fill the tutorial flags; this reads what the reply
    // dispatch has applied to the flag component by now.
    if (HasFinishedInGameTutorial()) {
        LobbyEntry* lobby = UIManager::GetDummyLobbyMainPanel<LobbyEntry>();
        if (!lobby) {
            platform::EngineLog::Error("NO LOBBY ENTRY PANEL AFTER LOGIN");
            return;
        }
        lobby->OnLoginButtonClicked();
        return;
    }
    // Chapter and mode are saved before the request goes out, so they are in place when its reply
    // arrives.
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, kFirstChapter);
    MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, PlayerPrefsKey::GameModeNormal);
    RequestPackets::GameStart gameStart;
    gameStart.Chapter = kFirstChapter;
    ApiNetworkManager::Instance().SenderA().Send(std::move(gameStart));
}

// The second half of the login, once the terms are agreed (at once, or after the terms reply).
void HandleLoginResultAfterAgreeTerms(const ReplyPackets::LoginResult& result) {
    // Guards the dereferences below. On this return nothing is stored and the login flag keeps its
    // value.
    if (!result.PlayerSpec) {
        platform::EngineLog::Error("LoginResult WITHOUT PlayerSpec");
        return;
    }
    MyPlayerPrefs::SetString(PlayerPrefsKey::UserUniqueId, result.PlayerSpec->UniqueId);
    ApiNetworkManager::Instance().UpdateLastPingTime(result.PlayerSpec->LastPingAt);
    MyPlayer& player = MyPlayer::Instance();
    // The order matters: the account is filled before the stats are initialized and before
    // EnterGame picks the first screen. SetLogin comes last, so on a first login IsLogin is still
    // false while EnterGame runs.
    player.HandleLoginResult(result);
    if (IStatManager* stats = ScreenLinks::Get<IStatManager>())
        stats->Initialize();
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::AccountCreated);
    EnterGame();
    player.SetLogin(true);
}

// The login goes on once the terms reply has been applied, whatever its code: a refused consent
// has shown its failure popup by then.
void AskForTerms(const ReplyPackets::LoginResult& result) {
    // The popup's action and the terms reply both run after this handler has returned, so they
    // can't hold the reference. They share one copy of the reply, which lives until the last of
    // the two callbacks is gone.
    auto kept = std::make_shared<const ReplyPackets::LoginResult>(result);
    MyPlayer::Instance().OpenPrivacyUI([kept] {
        RequestPackets::AgreeTerms agreeTerms;
        agreeTerms.HashId = ApiNetworkManager::Instance().UserHashId();
        ApiNetworkManager::Instance().SenderA().Send(
            std::move(agreeTerms), [kept](const ReplyPacket&) { HandleLoginResultAfterAgreeTerms(*kept); });
    });
}

void HandleLoginResult(const ReplyPackets::LoginResult& result) {
    // Tested before the general failure check, because this code is not a Success and would
    // otherwise end the sign-in silently.
    if (result.ReplyCode == ReplyCode::FailedTwoAccount) {
        OfferAccountChoice();
        return;
    }
    if (result.ReplyCode != ReplyCode::Success)
        return;
    if (!result.PlayerSpec) {
        platform::EngineLog::Error("LoginResult WITHOUT PlayerSpec");
        return;
    }
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    // Set before the paths part, since either may send a request: AgreeTerms on one, GameStart on
    // the other.
    network.SetJwtToken(result.PlayerSpec->GameApiJwtToken, result.PlayerSpec->GameApiJwtTokenExpireTime);
    network.SetDeviceHashBytes(result.PlayerSpec->DeviceBytes);
    if (result.PlayerSpec->AgreedTerms) {
        HandleLoginResultAfterAgreeTerms(result);
        return;
    }
    AskForTerms(result);
}

void HandleAgreeTermsResult(const ReplyPackets::AgreeTermsResult& result) {
    // An empty token leaves the one from the login reply in use.
    if (!result.JwtToken.empty())
        ApiNetworkManager::Instance().SetJwtToken(result.JwtToken, result.ExpireTime);
}

void HandleTokenResult(const ReplyPackets::TokenResult& result) {
    ApiNetworkManager::Instance().SetJwtToken(result.JwtToken, result.ExpireTime);
}

void HandlePingResult(const ReplyPackets::PingResult& result) {
    // Without a ping spec the last ping time stays as it was, but the reply still goes to MyPlayer
    // for its patrol, daily info and shop parts.
    if (result.PingPlayerSpec)
        ApiNetworkManager::Instance().UpdateLastPingTime(result.PingPlayerSpec->LastPingAt);
    MyPlayer::Instance().HandlePingResult(result);
}

// The caller's callback acts on these replies; the table only checks their class.
void CheckClassOnly(const ReplyPacket&) {}

}  // namespace

void LoginReplyHandlers::Register(ReplyHandlerTable& table) {
    // Registered for every code because FailedTwoAccount has to reach the handler, which filters
    // out the other failures itself.
    table.AddForEveryCode<ReplyPackets::LoginResult>(&HandleLoginResult);
    table.Add<ReplyPackets::AgreeTermsResult>(&HandleAgreeTermsResult);
    table.Add<ReplyPackets::TokenResult>(&HandleTokenResult);
    table.Add<ReplyPackets::PingResult>(&HandlePingResult);
    table.AddForEveryCode<ReplyPackets::DataVersionResult>(&CheckClassOnly);
    table.AddForEveryCode<ReplyPackets::PlayerTutorialResult>(&CheckClassOnly);
    table.AddForEveryCode<ReplyPackets::PlayerAccountLevelUpRewardResult>(&CheckClassOnly);
}

}  // namespace tqv
