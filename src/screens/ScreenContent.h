#pragma once
// Plugs the screens in: their templates, and the links through which the account layer and the
// battle core reach them (ScreenLinks). Call once before the first scene loads.
namespace tqv {

void RegisterScreenContent();

// Opens the lobby's main page: what the main scene's entry panel does after a login or a run.
void OpenSinglePlayLobby();

}  // namespace tqv
