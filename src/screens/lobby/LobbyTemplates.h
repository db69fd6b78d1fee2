#pragma once
// The templates of the lobby's main page, its page bar and the tutorial overlay, the screen links
// of those screens, and autoplay's lobby chore.
namespace tqv {

void RegisterLobbyTemplates();

}  // namespace tqv
