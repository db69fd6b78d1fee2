// The number keys 1 to 3 tap the first to third card of an open skill offer, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RunFixture.h"
#include "platform/Input.h"

namespace tqv::test {
namespace {

class SkillCardKeysTest : public RunFixture {
protected:
    static void Press(platform::KeyCode key) {
        // Both events are queued before the one frame, so the key is already up again when the
        // next Press begins.
        platform::Input::Queue({platform::InputEvent::Kind::KeyDown, key});
        platform::Input::Queue({platform::InputEvent::Kind::KeyUp, key});
        Frames(1);
    }
    int Taps(const std::string& tap) const {
        // The fake screen logs its calls as text, and the whole string has to match, index
        // included.
        const auto& calls = screens_.buttons.calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), tap));
    }
};

TEST_F(SkillCardKeysTest, KeysOneToThreeTapTheCardsOfAnOpenOffer) {
    PlayManager& manager = StartQuietRun();
    Press(platform::KeyCode::Alpha1);
    EXPECT_EQ(Taps("ClickLevelUpBtn 0"), 0) << "no offer is open";

    manager.SetSelectSkillState();
    // Gives the offer its 0.8 s to open, since keys pressed before that tap no card.
    Frames(60);
    ASSERT_TRUE(screens_.buttons.open);
    const struct {
        platform::KeyCode key;
        std::string tap;
    } cases[] = {{platform::KeyCode::Alpha1, "ClickLevelUpBtn 0"},
                 {platform::KeyCode::Alpha2, "ClickLevelUpBtn 1"},
                 {platform::KeyCode::Alpha3, "ClickLevelUpBtn 2"}};
    for (const auto& c : cases) {
        // Key n taps card index n - 1; the count of exactly 1 also shows that no earlier key
        // tapped this card.
        Press(c.key);
        EXPECT_EQ(Taps(c.tap), 1) << c.tap;
    }
    Press(platform::KeyCode::Alpha4);
    EXPECT_EQ(Taps("ClickLevelUpBtn 3"), 0);
}

}  // namespace
}  // namespace tqv::test
