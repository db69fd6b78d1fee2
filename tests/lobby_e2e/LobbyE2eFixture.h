#pragma once
// The lobby's screens of the real client, in-process and headless, against a real tqv-server
// started with --dev: every shipped template, the real reply handlers and the shipped tables. Each
// test signs in a new account, marks its tutorial run played and opens the lobby; a step then
// clicks a button by name path as a player would, steps until every request it caused is answered,
// and compares what the client holds with what the server's database keeps.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MetaE2eFixture.h"
#include "framework/StartupPopupTemplates.h"
#include "packets/RequestPackets/PlayerTutorial.h"
#include "platform/SceneManager.h"
#include "screens/GameContent.h"
#include "screens/ScreenContent.h"

namespace tqv::test {

class LobbyE2e : public MetaE2e {
protected:
    // Every template the shipped asset groups of the "Template" label list.
    std::vector<std::string> ClientTemplates() const override {
        std::vector<std::string> names;
        const std::filesystem::path groups = std::filesystem::path(TQV_SOURCE_DIR) / "content/assets/groups";
        for (const auto& file : std::filesystem::directory_iterator(groups)) {
            std::ifstream in(file.path());
            const nlohmann::json group = nlohmann::json::parse(in, nullptr, false);
            if (group.is_discarded() || group.value("label", "") != "Template")
                continue;
            for (const auto& asset : group.value("assets", nlohmann::json::array())) {
                if (asset.value("type", "") == "Template")
                    names.push_back(asset.value("name", ""));
            }
        }
        return names;
    }
    // The screens and the run's templates; no scene, so the first run's start stays in the lobby.
    void (*ClientTemplateRegistration() const)() override {
        return [] {
            RegisterStartupPopupTemplates();
            RegisterGameContent();
            platform::SceneManager::ClearRegistry();
        };
    }

    // A new account that has played its tutorial run, in the lobby with its opening flow done.
    void EnterLobby() {
        LogInNewAccount();
        RequestPackets::PlayerTutorial played;
        played.TutorialType = TutorialType::InGame;
        Step("PlayerTutorial InGame", played);
        OpenSinglePlayLobby();
        Settle();
        ExpectAccountMatchesServer("the lobby's opening");
    }

    // Clicks the button (it must be visible and pressable), then steps until every request the
    // click caused has been answered, and compares both sides.
    bool ClickAndSettle(const std::string& path) {
        const bool clicked = platform::UiDriver::Click(path);
        EXPECT_TRUE(clicked) << "cannot click " << path;
        Settle();
        ExpectAccountMatchesServer("click on " + path);
        return clicked;
    }

    // Clicks a button whose action the account cannot afford: the alert at alertPath shows, and
    // neither side changes.
    void ExpectRefusedClick(const std::string& path, const std::string& alertPath) {
        const AccountSnapshot clientBefore = ClientAccount();
        const std::optional<AccountSnapshot> serverBefore = Server();
        ClickAndSettle(path);
        EXPECT_TRUE(platform::UiDriver::IsVisible(alertPath)) << "no " << alertPath << " after " << path;
        ExpectUnchanged(path + " on the client", clientBefore, ClientAccount());
        const std::optional<AccountSnapshot> serverAfter = Server();
        if (serverBefore && serverAfter)
            ExpectUnchanged(path + " on the server", *serverBefore, *serverAfter);
    }

    static bool Visible(const std::string& path) { return platform::UiDriver::IsVisible(path); }
    static std::string TextAt(const std::string& path) { return platform::UiDriver::GetText(path); }
};

}  // namespace tqv::test
