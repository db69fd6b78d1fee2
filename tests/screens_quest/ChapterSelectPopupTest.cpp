// The chapter carousel over the shipped chapters: drags that start, move and coast the pictures
// and where they snap, a tap bringing a side picture to the centre, and selecting a chapter.
#include <string>

#include "QuestScreenFixture.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/Input.h"
#include "screens/chapter/ChapterSelectPopup.h"

namespace tqv::test {
namespace {

// Clear and OpenAt set up which chapters are cleared and which one the carousel opens on; the
// latter goes through the saved preference. Pointer then plays a gesture one event per frame, and
// further frames let the pictures coast or slide to rest. Slots 0, 1 and 2 start as the left,
// centre and right pictures. The outcome is read from the chapter name in the centre, the
// visibility of the info panel and the saved preference.
constexpr const char* kPopup = "ChapterSelectPopup";

std::string Slot(int index) {
    return std::string(kPopup) + "/ChapterSelectSlot_" + std::to_string(index);
}

class ChapterSelectPopupTest : public QuestScreenFixture {
protected:
    // Chapters 1 to count cleared.
    static void Clear(int count) {
        for (int chapter = 1; chapter <= count; ++chapter) {
            PlayerClearFieldDataRecord field;
            field.Id = 500 + chapter;
            field.DataId = chapter;
            field.IsClear = true;
            Player().ClearField()->AddOrUpdate(field);
        }
    }
    static void OpenAt(int chapter) {
        // The preference must be written before the popup opens, as it decides the chapter shown
        // in the centre.
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, chapter);
        OpenScreen<ChapterSelectPopup>();
        Frame();
    }
    // Runs a frame after each event, so that two events do not fall into the same frame and the
    // distance between two positions is the travel of one frame. The height stays at 40, which
    // makes each gesture purely horizontal.
    static void Pointer(platform::InputEvent::Kind kind, float x) {
        platform::InputEvent event{kind, platform::KeyCode::Mouse0};
        event.position = {x, 40};
        platform::Input::Queue(event);
        Frame();
    }
    static std::string CentreName() { return TextAt(std::string(kPopup) + "/textChapterName"); }
    static std::string NameOf(int chapter) {
        return Text(DataManager::Instance()->Chapter().GetByChapter(chapter)->DisplayName, chapter);
    }
};

TEST_F(ChapterSelectPopupTest, ADragCoastsFromItsLastMoveAndSnapsOnceSlowerThanTheStopSpeed) {
    Clear(5);
    // Speed is the step from moveTo to releaseAt: 850 to 800 gives 50, which coasts for 9 frames
    // and reaches the next chapter, while 850 to 838 gives 12 and falls back to chapter 2 after 2.
    // Moving left leads to higher chapters. The step from 1000 to 910 travels just 90, below the
    // 100 needed to start.
    const struct {
        const char* name;
        int chapter;
        float moveTo;      // from 1000: the drag starts when it has travelled 100
        float releaseAt;   // the last move before the release is the coasting speed
        int framesToSnap;  // after the release; 0 when the drag never started
        int snappedChapter;
    } cases[] = {
        {"speed 50 toward higher chapters", 2, 850, 800, 9, 3},
        {"speed 12 coasts once", 2, 850, 838, 2, 2},
        {"speed -50 toward lower chapters", 3, 1150, 1200, 9, 2},
        {"a drag of 90 never starts", 2, 910, 900, 0, 2},
        {"chapter 1 is not passed to the right", 1, 1150, 1200, 0, 1},
        {"the last chapter is not passed to the left", 5, 850, 800, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAt(c.chapter);
        ASSERT_EQ(CentreName(), NameOf(c.chapter));
        Pointer(platform::InputEvent::Kind::PointerDown, 1000);
        Pointer(platform::InputEvent::Kind::PointerMove, c.moveTo);
        // The info panel is hidden while a drag is under way, so it stays visible when the drag
        // did not start.
        EXPECT_EQ(Visible(std::string(kPopup) + "/infos"), c.framesToSnap == 0);
        // Repeating the position adds a frame without travel, so the first long move does not
        // count as the speed at release.
        Pointer(platform::InputEvent::Kind::PointerMove, c.moveTo);
        Pointer(platform::InputEvent::Kind::PointerUp, c.releaseAt);
        int frames = 0;
        // The panel's return marks the snap. The frame run by the release itself is not counted,
        // and the limit of 100 ends the loop if the pictures do not come to rest.
        while (!Visible(std::string(kPopup) + "/infos") && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToSnap);
        EXPECT_EQ(CentreName(), NameOf(c.snappedChapter));
        // A sum is used because a snap may leave the slots in other places than they began: -d, 0
        // and d add up to 0 in whatever order the slots hold them.
        EXPECT_FLOAT_EQ(platform::UiDriver::Find(Slot(1))->transform().LocalPosition().x +
                            platform::UiDriver::Find(Slot(0))->transform().LocalPosition().x +
                            platform::UiDriver::Find(Slot(2))->transform().LocalPosition().x,
                        0.0f)
            << "the pictures sit left, centre and right again";
        UIManager::Instance().CloseUI<ChapterSelectPopup>();
    }
}

TEST_F(ChapterSelectPopupTest, TappingTheRightPictureBringsItsChapterToTheCentre) {
    Clear(5);
    OpenAt(2);
    ASSERT_TRUE(platform::UiDriver::Click(Slot(2)));
    // Gives the slide ample frames to finish before the centre is read.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(CentreName(), NameOf(3));
    ASSERT_TRUE(platform::UiDriver::Click(std::string(kPopup) + "/btnSelect"));
    // OpenAt stored 2, so reading 3 proves that the selection was saved.
    EXPECT_EQ(MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 0), 3);
    EXPECT_FALSE(Visible(kPopup));
}

TEST_F(ChapterSelectPopupTest, ChapterOneHasNoLeftPictureAndALockedChapterCannotBeSelected) {
    Clear(1);
    OpenAt(1);
    EXPECT_FALSE(Visible(Slot(0) + "/root"));
    EXPECT_TRUE(Visible(Slot(1) + "/root"));
    EXPECT_TRUE(Visible(std::string(kPopup) + "/btnSelect"));
    EXPECT_FALSE(Visible(Slot(2) + "/disable")) << "chapter 2 opens once chapter 1 is cleared";
    UIManager::Instance().CloseUI<ChapterSelectPopup>();
    // Chapter 2 is not cleared, so chapter 3 is locked; it can still be shown in the centre, but
    // with the unlock text in place of the select button.
    OpenAt(3);
    EXPECT_FALSE(Visible(std::string(kPopup) + "/btnSelect"));
    EXPECT_TRUE(Visible(std::string(kPopup) + "/unlockInfo"));
    EXPECT_TRUE(Visible(Slot(1) + "/disable"));
}

}  // namespace
}  // namespace tqv::test
