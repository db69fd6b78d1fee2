// Autoplay's merge chore through stand-ins for the page bar and the gear page (their screens live
// elsewhere): it opens the merge screen, merges all when something can be merged, closes the
// result and the screen, and goes back to the main page; with nothing to merge it sends nothing.
#include <memory>
#include <string>
#include <vector>

#include "MergeScreenFixture.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "framework/TemplateWidgets.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/RequestPackets/PlayerGearGradeUpAvailable.h"
#include "screens/merge/MergeChore.h"
#include "support/StandInPageBar.h"

namespace tqv::test {
namespace {

class MergeChoreTest : public MergeScreenFixture {
protected:
    void SetUp() override {
        MergeScreenFixture::SetUp();
        StandInPageBar::Make({{"btnGear", [this] { page_->SetActive(true); }}, {"btnMain", [this] {
                                                                                    page_->SetActive(false);
                                                                                    clicks_.push_back(
                                                                                        "btnMain");
                                                                                }}});
        page_ = platform::GameObject::Create("UISinglePlayGearPage");
        widgets::AddRect(*page_, {1280, 960});
        page_->SetActive(false);
        StandInPageBar::AddButton(*page_, "btnGradeUp",
                                  [] { ScreenLinks::Open<ISinglePlayGearGradeUpPopup>(); });
    }

    // Steps the chore once a frame, as autoplay does, answering the merge-all when it is posted.
    int RunChore() {
        MergeChore chore;
        chore.Begin();
        int frames = 0;
        while (chore.Step() == ChoreStatus::Working && ++frames < 200) {
            if (http_->Count() > answered_) {
                ReplyPackets::PlayerGearGradeUpAvailableResult reply;
                reply.ReplyCode = ReplyCode::Success;
                reply.DeletedGearIds = {2, 3};
                reply.GardeUpGearDataRecords = std::vector<PlayerGearDataRecord>{{102, 1, 1, 0}};
                Answer(answered_++, reply, [] { return Visible("UISinglePlayGearGradeUpResultPopup"); });
            }
            PostQueued();
        }
        return frames;
    }

    platform::GameObject* page_ = nullptr;
    std::vector<std::string> clicks_;
    std::size_t answered_ = 0;
};

TEST_F(MergeChoreTest, MergesAllClosesWhatItOpenedAndGoesBackToMain) {
    Own(1, 101);
    Own(2, 101);
    Own(3, 101);
    EXPECT_LT(RunChore(), 200);
    ASSERT_EQ(answered_, 1u);
    EXPECT_TRUE(Posted<RequestPackets::PlayerGearGradeUpAvailable>(0));
    EXPECT_FALSE(Visible("UISinglePlayGearGradeUpResultPopup"));
    EXPECT_FALSE(Visible("UISinglePlayGearGradeUpPopup"));
    EXPECT_EQ(clicks_, std::vector<std::string>{"btnMain"});
}

TEST_F(MergeChoreTest, WithNothingToMergeItOnlyLooksAndLeaves) {
    Own(1, 101);
    Own(2, 201);
    EXPECT_LT(RunChore(), 200);
    EXPECT_EQ(http_->Count(), 0u);
    EXPECT_FALSE(Visible("UISinglePlayGearGradeUpPopup"));
    EXPECT_EQ(clicks_, std::vector<std::string>{"btnMain"});
}

TEST_F(MergeChoreTest, WithoutThePageBarItIsDoneAtOnce) {
    platform::Destroy(platform::UiDriver::Find("UISinglePlayLobbyButtons"));
    Frame();
    MergeChore chore;
    chore.Begin();
    EXPECT_EQ(chore.Step(), ChoreStatus::Done);
}

}  // namespace
}  // namespace tqv::test
