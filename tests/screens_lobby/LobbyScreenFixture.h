#pragma once
// The lobby's screens over the shipped tables and their real templates: the client fixture with the
// account, the network manager and the real reply handler, and recording stand-ins for the screens
// of the other lobby areas that the lobby opens through their links.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/INewContentPopup.h"
#include "account/links/ISinglePlayLevelUpPopup.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/StartupPopupTemplates.h"
#include "framework/UIManager.h"
#include "platform/UiDriver.h"
#include "screens/ScreenContent.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv::test {

// How often each linked screen was opened, by its screen's name.
using Opened = std::map<std::string, int>;

// A linked screen that only records being opened and closed.
template <class Interface>
struct LinkedScreen : Interface {
    LinkedScreen(std::string name, Opened& opened) : name_(std::move(name)), opened_(opened) {
        ScreenLinks::Bind<Interface>({
            .get = [this] { return this; },
            .isOpen = [this] { return open; },
            .isExist = [this] { return open; },
            .open =
                [this] {
                    ++opened_[name_];
                    open = true;
                    return this;
                },
            .close = [this] { open = false; },
        });
    }
    bool open = false;

private:
    std::string name_;
    Opened& opened_;
};

// The popups with a close event: closing raises it.
template <class Interface>
struct ClosingPopup : LinkedScreen<Interface> {
    using LinkedScreen<Interface>::LinkedScreen;
    platform::Event<>& OnCloseCallback() override { return closed; }
    void Close() {
        this->open = false;
        closed.Invoke();
    }
    platform::Event<> closed;
};

struct LevelUpPopup : ClosingPopup<ISinglePlayLevelUpPopup> {
    using ClosingPopup::ClosingPopup;
    void Build(const std::optional<std::vector<RewardDataRecord>>& rewards) override {
        built = rewards ? static_cast<int>(rewards->size()) : 0;
    }
    int built = -1;
};

class LobbyScreenFixture : public AccountFixture {
protected:
    void SetUp() override {
        ResetAll();
        SetUpClient(kBaseUrl,
                    {"UIParent", "UIWarning", "UIToast", "UIDecisionPopup", "UISinglePlayLobby",
                     "UISinglePlayLobbyButtons", "UITutorial"},
                    [] {
                        RegisterStartupPopupTemplates();
                        RegisterScreenContent();
                    });
        StartAccount();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.Level = 3;
        Player().Spec()->HandleLoginResult(spec);
        Player().Spec()->HandleEnergyUpdated(20, Network().ServerTime());
        newContent_ = std::make_unique<ClosingPopup<INewContentPopup>>("UINewContentPopup", opened_);
        levelUp_ = std::make_unique<LevelUpPopup>("UISinglePlayLevelUpPopup", opened_);
    }

    void TearDown() override {
        ScreenLinks::Reset();
        AccountFixture::TearDown();
    }

    // Opens the lobby as the main scene does and lets its opening requests reach the server.
    UISinglePlayLobby& OpenLobby() {
        UISinglePlayLobby* lobby = UIManager::Instance().OpenUI<UISinglePlayLobby>();
        EXPECT_NE(lobby, nullptr);
        return *lobby;
    }

    // The names of the requests posted so far, in order.
    std::vector<std::string> PostedNames() {
        PostQueued();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < http_->Count(); ++i) {
            const std::string body = http_->Request(i).body;
            auto decoded = PacketDeserializer::DeserializeRequest(
                std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
            names.push_back(decoded.Ok() ? std::string(decoded.value->Name()) : "?");
        }
        return names;
    }

    static void AddFlag(std::int64_t id, PlayerFlagType type, const std::string& value) {
        PlayerFlagDataRecord record;
        record.Id = id;
        record.Type = type;
        record.Value = value;
        Player().PlayerFlag()->AddOrUpdate(std::vector<PlayerFlagDataRecord>{record});
    }

    // Steps frames of kFrame until the condition holds, at most that many.
    static bool FramesUntil(const std::function<bool()>& condition, int frames = 120) {
        for (int i = 0; i < frames && !condition(); ++i)
            Frame();
        return condition();
    }

    static bool Visible(const std::string& path) { return platform::UiDriver::IsVisible(path); }
    static std::string TextAt(const std::string& path) { return platform::UiDriver::GetText(path); }

    Opened opened_;
    std::unique_ptr<ClosingPopup<INewContentPopup>> newContent_;
    std::unique_ptr<LevelUpPopup> levelUp_;
};

}  // namespace tqv::test
