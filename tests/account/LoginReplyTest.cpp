/*
 * Takes an account through login and checks where it ends up: in the lobby, in a first run, at the
 * terms popup or at a choice between two accounts. Replies go in through Deliver or Answer; the
 * reactions are read from the player, the network manager, the stored preferences, the popups and
 * the requests counted by PostQueued. Later tests cover token renewal, the terms reply and the
 * ping, which build on the state a login leaves behind. PostQueued returns a running total, and
 * Posted takes an index into the same sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccountFixture.h"
#include "account/LobbyEntry.h"
#include "base/Base64.h"
#include "framework/PlayerPrefsKey.h"
#include "packets/ReplyPackets/AgreeTermsResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "packets/RequestPackets/AgreeTerms.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Token.h"
#include "platform/Component.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/UiDriver.h"

namespace tqv::test {
namespace {

constexpr const char* kLoginToken = "login-token-4b1d";
const Bytes kDeviceBytes = {0xde, 0xad, 0xbe, 0xef, 0x42};

// Stands in for the lobby panel and counts calls, so a test can tell entering the lobby from
// starting a run.
class RecordingLobbyPanel : public platform::Component, public LobbyEntry {
public:
    void OnLoginButtonClicked() override { ++clicks; }
    int clicks = 0;
};

class LoginReplyTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The game object owns the component; lobby_ only points to it.
        lobby_ = platform::GameObject::Create("DummyLobbyMainPanel")->AddComponent<RecordingLobbyPanel>();
        UIManager::RegistDummyLobbyMainPanel(lobby_);
        // Leftovers of earlier play: chapter 4 in challenge mode. They reveal whether a login
        // keeps the stored choice or overwrites it, as a new account's login must.
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 4);
        MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, PlayerPrefsKey::GameModeChallenge);
    }

    // The two arguments choose the path. Without agreed terms the login stops at the privacy
    // popup; without the InGame tutorial flag the account goes into chapter 1 instead of the
    // lobby.
    static std::shared_ptr<ReplyPackets::LoginResult> Login(bool agreedTerms, bool playedInGameTutorial) {
        auto reply = std::make_shared<ReplyPackets::LoginResult>();
        reply->ReplyCode = ReplyCode::Success;
        PlayerSpec spec;
        spec.AgreedTerms = agreedTerms;
        spec.DeviceBytes = kDeviceBytes;
        spec.GameApiJwtToken = kLoginToken;
        spec.GameApiJwtTokenExpireTime = At(18, 0, 0);
        spec.LastPingAt = At(11, 59, 0);
        spec.UniqueId = "unique-42";
        spec.Name = "Rin";
        spec.Level = 3;
        reply->PlayerSpec = spec;
        reply->PlayerDailyShopDataRecord = PlayerDailyShopDataRecord{};
        reply->PlayerDailyShopDataRecord->Id = 31;
        // Creates the empty list first, since the optional holds nothing to push into yet.
        reply->PlayerFlagDataRecords.emplace();
        reply->PlayerFlagDataRecords->push_back({1, 77, PlayerFlagType::ContentUnlock, "Shop"});
        // The Shop unlock is sent in either case, so only this flag separates a returning account
        // from a new one.
        if (playedInGameTutorial)
            reply->PlayerFlagDataRecords->push_back({2, 77, PlayerFlagType::Tutorial, "InGame"});
        return reply;
    }

    static std::string StoredUniqueId() { return MyPlayerPrefs::GetString(PlayerPrefsKey::UserUniqueId); }

    RecordingLobbyPanel* lobby_ = nullptr;
};

TEST_F(LoginReplyTest, AnAccountThatPlayedTheTutorialIsFilledAndEntersTheLobby) {
    Deliver(Login(true, true));

    EXPECT_EQ(lobby_->clicks, 1);
    EXPECT_EQ(PostQueued(), 0u) << "no run is started";
    EXPECT_TRUE(Player().IsLogin());
    ASSERT_NE(Player().Spec()->Value(), nullptr);
    EXPECT_EQ(Player().Spec()->Value()->Name, "Rin");
    EXPECT_EQ(Player().Spec()->Value()->GameApiJwtToken, "") << "the token is the network manager's alone";
    EXPECT_EQ(Network().JwtToken(), kLoginToken);
    EXPECT_EQ(Network().DeviceHashBytes(), kDeviceBytes);
    // The server clock is taken from the spec's LastPingAt.
    EXPECT_EQ(Network().ServerTime(), At(11, 59, 0));
    EXPECT_EQ(StoredUniqueId(), "unique-42");
    EXPECT_EQ(MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 0), 4);
    EXPECT_EQ(Analytics().Count("funnel_06_account_created"), 1);
    EXPECT_FALSE(Player().PlayerFlag()->HasNewPlayerFlag())
        << "the login's unlocks are the account, not news";
}

// Chapter 4 and challenge mode from SetUp must give way to chapter 1 and Normal, both in the
// request and in the preferences.
TEST_F(LoginReplyTest, ANewAccountGoesStraightIntoChapterOneInNormalMode) {
    Deliver(Login(true, false));

    EXPECT_EQ(lobby_->clicks, 0);
    ASSERT_EQ(PostQueued(), 1u);
    auto gameStart = Posted<RequestPackets::GameStart>(0);
    ASSERT_TRUE(gameStart);
    EXPECT_EQ(gameStart->Chapter, 1);
    EXPECT_EQ(MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 0), 1);
    EXPECT_EQ(MyPlayerPrefs::GetString(PlayerPrefsKey::GameMode, ""), "Normal");
    EXPECT_TRUE(Player().IsLogin());
}

// The token and device bytes are needed at once, because the AgreeTerms request still has to be
// sent. The spec, the login state and the unique id wait until that request is answered, and a
// refusal completes the login as well.
TEST_F(LoginReplyTest, TermsNotAgreedKeepTheTokenButFillNothingUntilConfirmedEvenWhenRefused) {
    platform::LogCapture log;
    Deliver(Login(false, false));

    EXPECT_EQ(Network().JwtToken(), kLoginToken);
    EXPECT_EQ(Network().DeviceHashBytes(), kDeviceBytes);
    EXPECT_EQ(Player().Spec()->Value(), nullptr);
    EXPECT_FALSE(Player().IsLogin());
    EXPECT_EQ(StoredUniqueId(), "");
    // The one flag is the Shop unlock, as this reply carries no tutorial flag.
    EXPECT_EQ(Player().PlayerFlag()->Values().size(), 1u) << "the common records are applied at once";
    EXPECT_TRUE(platform::UiDriver::IsVisible("UIPrivacyPopup"));
    EXPECT_EQ(Analytics().Count("funnel_04_term_privacy_open"), 1);
    EXPECT_EQ(PostQueued(), 0u);

    ASSERT_TRUE(platform::UiDriver::SetToggle("UIPrivacyPopup/toggleConfirm", true));
    ASSERT_TRUE(platform::UiDriver::Click("UIPrivacyPopup/btnConfirm"));
    ASSERT_EQ(PostQueued(), 1u);
    auto agreeTerms = Posted<RequestPackets::AgreeTerms>(0);
    ASSERT_TRUE(agreeTerms);
    EXPECT_EQ(agreeTerms->HashId, kUserHashId);

    ReplyPackets::AgreeTermsResult refused;
    refused.ReplyCode = ReplyCode::Failed;
    Answer(0, refused, [] { return Player().IsLogin(); });
    EXPECT_EQ(platform::UiDriver::GetText("UIWarning/textMsg"), "AgreeTermsResult FALED REPLYCODE Failed");
    EXPECT_EQ(StoredUniqueId(), "unique-42");
    // The total includes AgreeTerms at index 0, so GameStart is at index 1. It is sent because the
    // account has not played the InGame tutorial.
    ASSERT_EQ(PostQueued(), 2u);
    EXPECT_TRUE(Posted<RequestPackets::GameStart>(1));

    // The capture began before the login, so this covers the whole flow: no line may contain the
    // token, the hash id or the encoded device bytes.
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kLoginToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kUserHashId), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(Base64::Encode(kDeviceBytes)), std::string::npos) << line.text;
    }
}

struct AccountChoice {
    std::string button;
    LoginType loginType;
};

void PrintTo(const AccountChoice& choice, std::ostream* out) {
    *out << choice.button;
}

class AccountChoiceTest : public LoginReplyTest, public ::testing::WithParamInterface<AccountChoice> {};

// The popup's cancel button is a real choice here, not a way out: it logs in with the saved
// account, while OK takes the certificated one. Both requests set KeyAdd and send the stored
// unique id; only LoginType differs.
TEST_P(AccountChoiceTest, TwoAccountsOfferAChoiceThatLogsInAgainWithTheStoredUniqueId) {
    MyPlayerPrefs::SetString(PlayerPrefsKey::UserUniqueId, "saved-unique");
    auto reply = std::make_shared<ReplyPackets::LoginResult>();
    reply->ReplyCode = ReplyCode::FailedTwoAccount;
    Deliver(reply);

    EXPECT_FALSE(platform::UiDriver::IsVisible("UIWarning"));
    EXPECT_EQ(platform::UiDriver::GetText("UIAccountConnectPopup/textDesc"), "UIAccountSelect_Desc");
    EXPECT_EQ(platform::UiDriver::GetText("UIAccountConnectPopup/btnCancel/text"), "UIAccountSelect_Saved");
    EXPECT_EQ(platform::UiDriver::GetText("UIAccountConnectPopup/btnOk/text"),
              "UIAccountSelect_Certificated");
    ASSERT_TRUE(platform::UiDriver::Click("UIAccountConnectPopup/" + GetParam().button));

    ASSERT_EQ(PostQueued(), 1u);
    auto login = Posted<RequestPackets::Login>(0);
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->KeyAdd);
    EXPECT_EQ(login->HashId, kUserHashId);
    EXPECT_EQ(login->UniqueId, "saved-unique");
    EXPECT_EQ(login->LoginType, GetParam().loginType);
    // Choosing only sends a new request; the account is logged in when that one is answered.
    EXPECT_FALSE(Player().IsLogin());
}

INSTANTIATE_TEST_SUITE_P(Buttons, AccountChoiceTest,
                         ::testing::Values(AccountChoice{"btnCancel", LoginType::UniqueId},
                                           AccountChoice{"btnOk", LoginType::MemberId}));

// The clock is at 12:00:00 and the token expires at 13:00:30, so the refresh is due at 12:00:30,
// 30 seconds ahead. Nothing may be sent after 29 seconds, and the request must go out at exactly
// 30.
TEST_F(LoginReplyTest, ATokenReplySetsTheTokenAndItsRefreshAnHourBeforeExpiry) {
    // Sets the server time from which the wait is worked out, so it has to come before the token
    // reply.
    Network().UpdateLastPingTime(At(12, 0, 0));
    auto token = std::make_shared<ReplyPackets::TokenResult>();
    token->ReplyCode = ReplyCode::Success;
    token->JwtToken = "refreshed";
    token->ExpireTime = At(13, 0, 30);
    Deliver(token);
    EXPECT_EQ(Network().JwtToken(), "refreshed");

    realtime_ += 29;
    EXPECT_EQ(PostQueued(), 0u);
    realtime_ += 1;
    ASSERT_EQ(PostQueued(), 1u);
    EXPECT_TRUE(Posted<RequestPackets::Token>(0));
}

// A successful reply with an empty token must not wipe the one from the login.
TEST_F(LoginReplyTest, ATermsReplyReplacesTheTokenOnlyWhenItCarriesOne) {
    Deliver(Login(true, true));
    auto empty = std::make_shared<ReplyPackets::AgreeTermsResult>();
    empty->ReplyCode = ReplyCode::Success;
    Deliver(empty);
    EXPECT_EQ(Network().JwtToken(), kLoginToken);

    auto carrying = std::make_shared<ReplyPackets::AgreeTermsResult>();
    carrying->ReplyCode = ReplyCode::Success;
    carrying->JwtToken = "agreed-token";
    Deliver(carrying);
    EXPECT_EQ(Network().JwtToken(), "agreed-token");
}

TEST_F(LoginReplyTest, APingRefreshesTheClockAndTheSpecAndKeepsAnUnsentDailyShop) {
    Deliver(Login(true, true));
    auto ping = std::make_shared<ReplyPackets::PingResult>();
    ping->ReplyCode = ReplyCode::Success;
    // The values are, in order, the ad purchase count, the diamond purchase count, the ping time
    // and the login days, as the checks below show.
    ping->PingPlayerSpec = PingPlayerSpec{2, 1, At(12, 5, 0), 9};
    Deliver(ping);

    EXPECT_EQ(Network().ServerTime(), At(12, 5, 0));
    EXPECT_EQ(Player().Spec()->Value()->LoginDays, 9);
    EXPECT_EQ(Player().Spec()->Value()->EnergyAdPurchaseCount, 2);
    EXPECT_EQ(Player().Spec()->Value()->EnergyDiaPurchaseCount, 1);
    // The ping carries no daily shop, so record 31 from the login has to survive.
    ASSERT_NE(Player().DailyShop()->Value(), nullptr);
    EXPECT_EQ(Player().DailyShop()->Value()->GetRecord().Id, 31);
}

}  // namespace
}  // namespace tqv::test
