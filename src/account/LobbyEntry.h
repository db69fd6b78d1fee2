#pragma once
// The main scene's entry panel as the login sees it: the panel registered with
// UIManager::RegistDummyLobbyMainPanel implements it, and the login reply opens the lobby through it.
namespace tqv {

class LobbyEntry {
public:
    virtual ~LobbyEntry() = default;
    virtual void OnLoginButtonClicked() = 0;
};

}  // namespace tqv
