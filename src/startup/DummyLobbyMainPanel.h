#pragma once
// The main scene's entry panel. On the first visit it starts the managers, creates the account
// state and sends the login; on every later visit (after a run) it plays the lobby music and
// opens the lobby at once.
//
// The lobby screen belongs to a higher library, which installs how to open it with SetLobbyOpener.
#include <functional>

#include "account/LobbyEntry.h"
#include "platform/Component.h"

namespace tqv {

class DummyLobbyMainPanel : public platform::Component, public LobbyEntry {
public:
    static constexpr const char* kLobbyBgm = "BGM_Lobby";

    void Start() override;

    void Initialize();
    void InitializeApiServer();
    void PlayLobbyBgm();
    void OnLoginButtonClicked() override;

    static void SetLobbyOpener(std::function<void()> opener);
};

}  // namespace tqv
