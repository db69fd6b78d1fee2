#pragma once
// The lobby's screens over the shipped tables and their real templates: the client fixture with the
// account, the network manager and the real reply handler, and recording stand-ins for the screens
// of the other lobby areas that the lobby opens through their links.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "account/links/INewContentPopup.h"
#include "account/links/ISinglePlayLevelUpPopup.h"
#include "framework/UIManager.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "screens/lobby/UISinglePlayLobby.h"
#include "shared/RewardFlagValueHelper.h"
#include "startup/LocalizeTableSource.h"
#include "support/ScreenFixture.h"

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

class LobbyScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        WriteSkeletonGroup({"buddy_ember", "buddy_breeze", "buddy_pebble"});
        ASSERT_NO_FATAL_FAILURE(
            SetUpScreens({"UIParent", "UIWarning", "UIToast", "UIDecisionPopup", "UISinglePlayLobby",
                          "UISinglePlayLobbyButtons", "UITutorial"}));
        LoadGroup("Skeleton");
        LocalizeTableSource::Install();
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.Level = 3;
        spec.LoginDays = 1;
        Player().Spec()->HandleLoginResult(spec);
        Player().Spec()->HandleEnergyUpdated(20, Network().ServerTime());
        // The first login day's attendance taken.
        PlayerRewardFlagDataRecord attended;
        attended.Id = 1;
        attended.DataId = 1;
        attended.IsReward = true;
        attended.RewardFlagType = RewardFlagType::Attendance;
        attended.Value = RewardFlagValueHelper::GetAttendanceRewardValue(1);
        PlayerRewardFlagDataRecord point = attended;
        point.Id = 2;
        point.RewardFlagType = RewardFlagType::AttendancePoint;
        point.Value = RewardFlagValueHelper::GetAttendancePointValue(1);
        Player().RewardFlag()->AddOrUpdate(std::vector<PlayerRewardFlagDataRecord>{attended, point});
        newContent_ = std::make_unique<ClosingPopup<INewContentPopup>>("UINewContentPopup", opened_);
        levelUp_ = std::make_unique<LevelUpPopup>("UISinglePlayLevelUpPopup", opened_);
    }

    void TearDown() override {
        ScreenLinks::Reset();
        AccountFixture::TearDown();
    }

    // Opens the lobby as the main scene does and answers the mailbox request of its opening, so
    // that the requests behind it go out.
    UISinglePlayLobby& OpenLobby() {
        UISinglePlayLobby* lobby = UIManager::Instance().OpenUI<UISinglePlayLobby>();
        EXPECT_NE(lobby, nullptr);
        AnswerMailRefresh();
        return *lobby;
    }

    void AnswerMailRefresh() {
        for (int pass = 0; pass < 3; ++pass) {
            const std::vector<std::string> names = PostedNames();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] != "PlayerMailRefresh" || answered_.contains(i))
                    continue;
                answered_.insert(i);
                ReplyPackets::PlayerMailRefreshResult reply;
                reply.ReplyCode = ReplyCode::Success;
                http_->Answer(i, PacketSerializer::SerializeReplyText(reply));
                for (int frame = 0; frame < 5; ++frame) {
                    Frame();
                    DrainWorkers();
                }
            }
        }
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

    std::set<std::size_t> answered_;
    Opened opened_;
    std::unique_ptr<ClosingPopup<INewContentPopup>> newContent_;
    std::unique_ptr<LevelUpPopup> levelUp_;
};

}  // namespace tqv::test
