// The mailbox against the real server: reading and claiming a mail through its buttons, a claim
// refused on a mail without rewards, and the autoplay chore that claims every mail; the account
// is compared with the server's database after each.
#include "LobbyE2eFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/IMailPopup.h"
#include "packets/CheatRequestPackets/CheatMail.h"
#include "packets/CheatRequestPackets/CheatMailReward.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/mail/MailChore.h"

namespace tqv::test {
namespace {

class PopupsClicks : public LobbyE2e {
protected:
    void SetUp() override {
        LobbyE2e::SetUp();
        EnterLobby();
        // The lobby's mail button, when the lobby in this build has none yet.
        if (!platform::UiDriver::Find("UISinglePlayLobby/btnMail")) {
            platform::GameObject* lobby = platform::UiDriver::Find("UISinglePlayLobby");
            ASSERT_NE(lobby, nullptr);
            platform::GameObject* button = platform::GameObject::Create("btnMail", &lobby->transform());
            button->AddComponent<platform::Button>()->onClick.AddListener(
                [] { ScreenLinks::Open<IMailPopup>(); });
        }
    }
    // The row of the mail in the list, which follows the account's mail store.
    static std::string RowOf(std::int64_t mailId) {
        const auto& mails = Player().Mail()->Values();
        for (std::size_t i = 0; i < mails.size(); ++i)
            if (mails[i]->Id() == mailId)
                return "UIMailPopup/UIMailSlot_" + std::to_string(i);
        ADD_FAILURE() << "no mail " << mailId;
        return {};
    }
    static std::int64_t Diamonds() {
        const PlayerCurrency* held = Player().Currency()->GetByCurrencyType(CurrencyType::Diamond);
        return held ? held->Amount() : 0;
    }
    std::int64_t MailWith(bool rewards) {
        const std::size_t before = Player().Mail()->Values().size();
        if (rewards)
            Step("CheatMailReward", CheatRequestPackets::CheatMailReward{});
        else
            Step("CheatMail", CheatRequestPackets::CheatMail{});
        EXPECT_EQ(Player().Mail()->Values().size(), before + 1);
        return Player().Mail()->Values().back()->Id();
    }
};

TEST_F(PopupsClicks, AMailIsReadAndClaimedAndOneWithoutRewardsIsRefused) {
    const std::int64_t gift = MailWith(true);
    const std::int64_t notice = MailWith(false);
    ClickAndSettle("UISinglePlayLobby/btnMail");
    ASSERT_TRUE(Visible("UIMailPopup"));
    EXPECT_TRUE(Visible(RowOf(gift) + "/goReward"));

    ClickAndSettle(RowOf(gift));
    EXPECT_TRUE(Player().Mail()->GetMailById(gift)->Read());
    ASSERT_TRUE(Visible("UIMailDetailPopup/btnGet"));
    EXPECT_EQ(TextAt("UIMailDetailPopup/textTitle"), "Test reward");
    const std::int64_t diamonds = Diamonds();
    ClickAndSettle("UIMailDetailPopup/btnGet");
    EXPECT_EQ(Diamonds(), diamonds + 100);
    EXPECT_FALSE(Player().Mail()->GetMailById(gift)->IsRewardable());
    EXPECT_FALSE(Visible("UIMailDetailPopup"));
    EXPECT_FALSE(Visible(RowOf(gift) + "/goReward"));

    ClickAndSettle(RowOf(notice));
    ASSERT_TRUE(Visible("UIMailDetailPopup/btnConfirm"));
    EXPECT_FALSE(Visible("UIMailDetailPopup/btnGet"));
    // Shown by hand, to press the claim of a mail that has nothing to take.
    platform::UiDriver::Find("UIMailDetailPopup/btnGet")->SetActive(true);
    ExpectRefusedClick("UIMailDetailPopup/btnGet", "UIToast");
}

TEST_F(PopupsClicks, TheMailChoreClaimsEveryMailWithRewardsAndClosesTheMailbox) {
    const std::int64_t first = MailWith(true);
    MailWith(false);
    const std::int64_t second = MailWith(true);
    const std::int64_t diamonds = Diamonds();
    AutoPlayChore chore = MailChore::Make();
    for (const char* round : {"two mails to claim", "nothing left to claim"}) {
        SCOPED_TRACE(round);
        chore.begin();
        bool done = false;
        for (int i = 0; i < 400 && !done; ++i) {
            done = chore.step() == ChoreStatus::Done;
            Settle();
        }
        ASSERT_TRUE(done);
        ExpectAccountMatchesServer("the mail chore");
        EXPECT_FALSE(Player().Mail()->GetMailById(first)->IsRewardable());
        EXPECT_FALSE(Player().Mail()->GetMailById(second)->IsRewardable());
        EXPECT_EQ(Diamonds(), diamonds + 200);
        EXPECT_FALSE(Visible("UIMailPopup"));
        EXPECT_FALSE(Visible("UIMailDetailPopup"));
    }
}

}  // namespace
}  // namespace tqv::test
