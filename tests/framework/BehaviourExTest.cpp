/*
 * Checks the helpers that screens get from BehaviourEx and UiBase: finding a child by name and
 * acting on it, replacing click callbacks, and angle and segment geometry. The child tests share a
 * small hierarchy built in SetUp. The geometry tests are static calls and use no fixture.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/BehaviourEx.h"
#include "framework/UiBase.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

class Panel : public BehaviourEx {};

class BehaviourExTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        GameObject* root = GameObject::Create("panel");
        panel = root->AddComponent<Panel>();
        // The label lies two levels down and is inactive, so a lookup finds it only by searching
        // the whole tree, inactive objects included.
        GameObject* box = GameObject::Create("box", &root->transform());
        label = GameObject::Create("label", &box->transform())->AddComponent<platform::Text>();
        label->gameObject().SetActive(false);
        GameObject::Create("icon", &root->transform())->AddComponent<platform::Image>();
    }
    Panel* panel = nullptr;
    platform::Text* label = nullptr;
};

TEST_F(BehaviourExTest, FindsChildrenByNameIncludingInactiveOnesAndItself) {
    EXPECT_TRUE(panel->Exist("label"));
    EXPECT_TRUE(panel->Exist("panel"));
    EXPECT_FALSE(panel->Exist("nothing"));
    panel->SetText("label", "hello");
    EXPECT_EQ(panel->GetText("label"), "hello");
    panel->SetColor("icon", {1, 0, 0, 1});
    EXPECT_EQ(panel->FindChild("icon")->GetComponent<platform::Image>()->color,
              (platform::Color{1, 0, 0, 1}));
    panel->SetActive("label", true);
    EXPECT_TRUE(label->gameObject().ActiveSelf());
}

TEST_F(BehaviourExTest, MissingChildIsLoggedAndLeavesEverythingAlone) {
    platform::LogCapture log;
    EXPECT_EQ(panel->FindChild("nothing"), nullptr);
    EXPECT_TRUE(panel->FindChildAll("nothing").empty());
    EXPECT_EQ(panel->GetText("nothing"), "");
    // Writing to a missing child has to return after the error instead of using the null result.
    panel->SetText("nothing", "x");
    EXPECT_TRUE(log.ContainsError("하이어라키에 오브젝트 없음 : nothing"));
}

TEST_F(BehaviourExTest, ClickEventIsReplacedByTheNewCallback) {
    auto* button = GameObject::Create("button")->AddComponent<platform::Button>();
    int first = 0, second = 0;
    button->onClick.AddListener([&first] { ++first; });
    // AddClickEvent drops the listeners already present, even one added straight to onClick, so a
    // press leaves first at 0 and raises second to 1.
    BehaviourEx::AddClickEvent(*button, [&second] { ++second; });
    button->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    UiBase::RemoveClickEvent(*button);
    button->Press();
    EXPECT_EQ(second, 1);
}

TEST(BehaviourExAngleTest, AnglesAreMeasuredFromTheDirectionToThePointLessAQuarterOrHalfTurn) {
    // With +z as 0 degrees and +x as 90, half a turn less gives -180 and -90. The screen version
    // works in x and y: +y is 90 and +x is 0, and a quarter turn less gives 0 and -90.
    EXPECT_FLOAT_EQ(BehaviourEx::GetAngle({0, 0, 1}, {0, 0, 0}), -180);
    EXPECT_FLOAT_EQ(BehaviourEx::GetAngle({1, 0, 0}, {0, 0, 0}), -90);
    EXPECT_FLOAT_EQ(BehaviourEx::GetAngleForUi({0, 1, 0}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(BehaviourEx::GetAngleForUi({1, 0, 0}, {0, 0, 0}), -90);
}

TEST(UiBaseIntersectsTest, CrossingParallelAndMissingSegments) {
    // A start value no case produces, which shows that hit is written even when the answer is
    // false.
    Vector3 hit{9, 9, 9};
    // The segments cross at x = y = 1, halfway along the first one. Its z runs from 0 to 4, so the
    // hit has z = 2; the flat second segment does not affect it.
    EXPECT_TRUE(UiBase::Intersects({0, 0, 0}, {2, 2, 4}, {0, 2, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit, (Vector3{1, 1, 2}));
    EXPECT_FALSE(UiBase::Intersects({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, hit));
    EXPECT_EQ(hit, Vector3::Zero());
    hit = {9, 9, 9};
    // Not parallel, but the lines meet at (1.5, 1.5), beyond the end of both segments.
    EXPECT_FALSE(UiBase::Intersects({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, hit));
    EXPECT_EQ(hit, Vector3::Zero());
}

}  // namespace
}  // namespace tqv::test
