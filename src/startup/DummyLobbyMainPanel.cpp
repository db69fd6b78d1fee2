/*
 * Start takes one of two paths, depending on whether MyPlayer is already initialized: full set-up
 * followed by the login request, or straight to the lobby through the installed opener. The opener
 * is static, so it outlives each panel and serves the next one. The reset of the Game stage clears
 * it, and it must be installed again before a lobby can open.
 */
#include "startup/DummyLobbyMainPanel.h"

#include <utility>

#include "account/MyPlayer.h"
#include "base/ResetRegistry.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/Login.h"
#include "platform/EngineLog.h"
#include "platform/KeyValueStore.h"
#include "platform/Time.h"

namespace tqv {
namespace {

// A function-local static is built on first use, so SetLobbyOpener also works while other files
// are still initializing their statics.
std::function<void()>& LobbyOpener() {
    static std::function<void()> opener;
    return opener;
}

}  // namespace

void DummyLobbyMainPanel::SetLobbyOpener(std::function<void()> opener) {
    LobbyOpener() = std::move(opener);
}

namespace {

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::DummyLobbyMainPanel::lobbyOpener",
                                  [] { DummyLobbyMainPanel::SetLobbyOpener(nullptr); }};

}  // namespace

void DummyLobbyMainPanel::Start() {
    if (MyPlayer::Instance().IsInitialized()) {
        PlayLobbyBgm();
        UIManager::RegistDummyLobbyMainPanel(this);
        OnLoginButtonClicked();
        return;
    }
    Initialize();
    InitializeApiServer();
}

void DummyLobbyMainPanel::Initialize() {
    platform::Time::SetTargetFrameRate(60);
    SoundManager::Instance().Initialize();
    UIManager::Instance().Initialize();
    ObjectPoolManager::Instance().Initialize();
    LocalizeManager::Instance().Initialize();
    PlayLobbyBgm();
    UIManager::RegistDummyLobbyMainPanel(this);
}

void DummyLobbyMainPanel::InitializeApiServer() {
    MyPlayer::Instance().Initialize();
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    RequestPackets::Login login;
    login.KeyAdd = true;
    login.HashId = network.UserHashId();
    login.UniqueId = platform::KeyValueStore::GetString(PlayerPrefsKey::UserUniqueId, "");
    login.LoginType = LoginType::Normal;
    // An id of 0 is taken as not sent; it is logged, and nothing here tries again.
    if (network.SenderA().Send(std::move(login)) == 0)
        platform::EngineLog::Error("DummyLobbyMainPanel: the login request could not be sent");
}

void DummyLobbyMainPanel::PlayLobbyBgm() {
    SoundManager::PlayBgm(kLobbyBgm);
}

void DummyLobbyMainPanel::OnLoginButtonClicked() {
    // An empty function converts to false, so a call before installation or after the reset ends
    // in the error below instead of throwing std::bad_function_call.
    if (const auto& opener = LobbyOpener()) {
        opener();
        return;
    }
    Log::Error("DummyLobbyMainPanel: no lobby screen is installed");
}

}  // namespace tqv
