#pragma once
// The lobby's main page. So far its start button: with 5 energy or more it starts a run of the
// selected chapter in normal mode (GameStart; the reply loads the battle scene), with less it
// opens the energy popup instead. It is the main scene's bottom screen: the back key never hides
// it, but asks whether to leave the game (LeaveQuestion).
#include <functional>

#include "account/links/ISinglePlayLobby.h"
#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UISinglePlayLobby : public UIBase, public ISinglePlayLobby {
public:
    static constexpr int kStartEnergy = 5;

    // Set in the template.
    platform::Text* textEnergy = nullptr;

    void OnClickStart();

    // ISinglePlayLobby: the rest of the page is not built yet.
    void Refresh() override {}
    void RefreshChapter() override {}
    void RefreshRedDot() override {}
    void SetSkeletons() override {}
    void CheckNewContentsUnlock() override {}
    void StartTutorial() override {}

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClickBackButton() override;

    // How the energy popup opens; its screen lives in another part of the lobby.
    static void SetEnergyPopupOpener(std::function<void()> opener);
};

}  // namespace tqv
