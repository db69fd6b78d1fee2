#include "screens/lobby/LobbyTemplates.h"

#include "framework/TemplateWidgets.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv {
namespace {

using widgets::AddButton;
using widgets::AddLabel;

// The bottom screen of the main scene: the back key never closes it.
void BuildLobby(platform::GameObject& root) {
    auto& lobby = widgets::AddScreen<UISinglePlayLobby>(root, {1280, 960}, UIhierarchy::Low, false, true);
    AddLabel(root, "textTitle", {600, 60}, {0, 380}, "LOBBY");
    lobby.textEnergy = AddLabel(root, "textEnergy", {200, 40}, {0, 300});
    AddButton(root, "btnStart", lobby, &UISinglePlayLobby::OnClickStart, "Start", {0, -300});
}

}  // namespace

void RegisterLobbyTemplates() {
    platform::Templates::Register("UISinglePlayLobby", BuildLobby);
}

}  // namespace tqv
