#pragma once
// The template of the lobby's main page, "UISinglePlayLobby".
namespace tqv {

void RegisterLobbyTemplates();

}  // namespace tqv
