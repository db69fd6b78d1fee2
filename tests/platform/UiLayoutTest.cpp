/*
 * Checks the flat list of nodes that UiLayout::Resolve makes from a tree of game objects. Each
 * test builds a tree in code, resolves it for a 720 by 1280 screen, and compares either the order
 * of the names or the rectangle, scale, alpha and raycast flag of single nodes. Rectangles are
 * given as x, y, width and height from the bottom-left corner, with y upwards. A node's size is
 * added to the span between its anchors inside the parent, and its position moves the pivot from
 * the anchor point.
 */
#include <gtest/gtest.h>

#include "UiLayoutTestTree.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace platform::test {
namespace {

// The ASSERT leaves only this helper, so the caller goes on with its next node. It has to come
// first, because the lines after it read through the pointer.
void ExpectRect(const UiNode* node, Rect expected) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->rect.x, expected.x, 1e-3f) << node->object->Name();
    EXPECT_NEAR(node->rect.y, expected.y, 1e-3f) << node->object->Name();
    EXPECT_NEAR(node->rect.width, expected.width, 1e-3f) << node->object->Name();
    EXPECT_NEAR(node->rect.height, expected.height, 1e-3f) << node->object->Name();
}

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, ANodeIsPlacedByAnchorsPivotSizeAndPositionInsideTheScreen) {
    struct Case {
        const char* what;
        Placement placement;
        Rect expected;
    };
    // In the second case the anchors meet at (360, 640). Moving by (10, -20) puts the top-left
    // corner at (370, 620), and a height of 50 leaves the bottom edge at y 570. With stretched
    // anchors the size is a difference: -20 makes the width 700 of 720, which leaves 10 on each
    // side.
    const Case cases[] = {
        {"centred", {.size = {100, 50}}, {310, 615, 100, 50}},
        {"pivot at the top-left, moved",
         {.pivot = {0, 1}, .size = {100, 50}, .position = {10, -20}},
         {370, 570, 100, 50}},
        {"stretched with margins",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -40}},
         {10, 20, 700, 1240}},
        {"stretched along the top edge",
         {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 100}},
         {0, 1180, 720, 100}},
        {"bottom-left corner",
         {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {80, 40}, .position = {5, 6}},
         {5, 6, 80, 40}},
        {"stretched and shifted",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}, .position = {30, 0}},
         {30, 0, 720, 1280}},
    };
    GameObject* canvas = MakeCanvas("canvas");
    for (const Case& c : cases)
        MakeNode(c.what, canvas, c.placement);

    std::vector<UiNode> nodes = UiLayout::Resolve(kPhoneScreen);
    ExpectRect(FindNode(nodes, "canvas"), {0, 0, 720, 1280});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRect(FindNode(nodes, c.what), c.expected);
    }
}

TEST_F(UiLayoutTest, NestedNodesArePlacedInsideTheirParentsRectangle) {
    GameObject* canvas = MakeCanvas("canvas");
    // Hangs from the screen's top-right corner, 20 inwards: x is 720 - 20 - 300 = 400 and y is
    // 1280 - 20 - 200 = 1060.
    GameObject* panel = MakeNode("panel", canvas,
                                 {.anchorMin = {1, 1},
                                  .anchorMax = {1, 1},
                                  .pivot = {1, 1},
                                  .size = {300, 200},
                                  .position = {-20, -20}});
    // Stretched over the panel and 20 smaller each way, so it starts 10 further in, at (410,
    // 1070), and measures 280 by 180.
    GameObject* inner =
        MakeNode("inner", panel, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -20}});
    MakeNode("corner", inner, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {50, 50}});
    GameObject* plain = GameObject::Create("plain", &inner->transform());
    // Placed at the top-right of plain: 410 + 280 - 10 = 680 and 1070 + 180 - 10 = 1240.
    MakeNode("inPlain", plain, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {10, 10}});

    std::vector<UiNode> nodes = UiLayout::Resolve(kPhoneScreen);
    ExpectRect(FindNode(nodes, "panel"), {400, 1060, 300, 200});
    ExpectRect(FindNode(nodes, "inner"), {410, 1070, 280, 180});
    ExpectRect(FindNode(nodes, "corner"), {410, 1070, 50, 50});
    // An object without a RectTransform fills its parent.
    ExpectRect(FindNode(nodes, "plain"), {410, 1070, 280, 180});
    ExpectRect(FindNode(nodes, "inPlain"), {680, 1240, 10, 10});
    // A node names its parent by index into the same list, so the index means something only
    // together with the vector it came from.
    EXPECT_EQ(nodes[static_cast<size_t>(FindNode(nodes, "corner")->parent)].object, inner);
}

TEST_F(UiLayoutTest, ScaleGrowsANodeAroundItsPivotAndEverythingBelowIt) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* doubled = MakeNode("doubled", canvas, {.size = {200, 100}});
    // The pivot stays at (360, 640) while 200 by 100 grows to 400 by 200, so the rectangle starts
    // at (160, 540).
    doubled->transform().SetLocalScale({2, 2, 1});
    // The parent's scale applies to the offset as well as the size: (5, 5) becomes 10 each way
    // from the corner at (160, 540), and 10 by 10 becomes 20 by 20.
    MakeNode(
        "inDoubled", doubled,
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {10, 10}, .position = {5, 5}});
    GameObject* mirrored = MakeNode("mirrored", canvas, {.size = {200, 100}});
    // Flips left and right around the centre. The node's own rectangle is unchanged and its width
    // stays positive, but the child at its left edge lands at the right end, at x 460 - 10 = 450.
    mirrored->transform().SetLocalScale({-1, 1, 1});
    MakeNode("inMirrored", mirrored,
             {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {10, 10}});

    std::vector<UiNode> nodes = UiLayout::Resolve(kPhoneScreen);
    ExpectRect(FindNode(nodes, "doubled"), {160, 540, 400, 200});
    ExpectRect(FindNode(nodes, "inDoubled"), {170, 550, 20, 20});
    // The child sets no scale itself; the factor comes down from its parent.
    EXPECT_EQ(FindNode(nodes, "inDoubled")->scale, (Vector2{2, 2}));
    ExpectRect(FindNode(nodes, "mirrored"), {260, 590, 200, 100});
    ExpectRect(FindNode(nodes, "inMirrored"), {450, 590, 10, 10});
}

TEST_F(UiLayoutTest, CanvasesAreOrderedBySortingOrderThenHierarchyAndTreesDepthFirst) {
    // Made first and with the same sorting order as lobby, yet it comes after lobby's whole tree
    // because it is kept across scene loads.
    GameObject* kept = MakeCanvas("kept", 0);
    DontDestroyOnLoad(kept);
    GameObject* popup = MakeCanvas("popup", 10);
    GameObject* lobby = MakeCanvas("lobby", 0);
    GameObject* a = MakeNode("a", lobby);
    MakeNode("a1", a);
    GameObject* nested = MakeCanvas("nested", -100);  // inside lobby: drawn with lobby's tree
    // Moved before b is made, so it stands between a and b among lobby's children.
    nested->transform().SetParent(&lobby->transform());
    MakeNode("b", lobby);
    MakeNode("popupBody", popup);
    // A plain object without a canvas. It gives no node itself, and the canvas below it still
    // counts as outermost and is sorted by its own -1, ahead of lobby.
    GameObject* holder = GameObject::Create("holder");
    GameObject* background = MakeCanvas("background", -1);
    background->transform().SetParent(&holder->transform());

    EXPECT_EQ(Names(UiLayout::Resolve(kPhoneScreen)),
              (std::vector<std::string>{"background", "lobby", "a", "a1", "nested", "b", "kept", "popup",
                                        "popupBody"}));
}

TEST_F(UiLayoutTest, HiddenDisabledAndDestroyedPartsAreLeftOut) {
    GameObject* lobby = MakeCanvas("lobby");
    MakeNode("shown", lobby);
    MakeNode("hidden", lobby)->SetActive(false);
    GameObject* closed = MakeNode("closed", lobby);
    // Active in itself; it drops out because its parent is switched off.
    MakeNode("inClosed", closed);
    closed->SetActive(false);
    // The layout is resolved with no frame in between, so destruction has to count at once.
    Destroy(MakeNode("destroyed", lobby));
    MakeCanvas("inactiveCanvas")->SetActive(false);
    // The object stays active here: switching off the Canvas component alone removes the canvas
    // from the list.
    MakeCanvas("disabledCanvas")->GetComponent<Canvas>()->SetEnabled(false);

    EXPECT_EQ(Names(UiLayout::Resolve(kPhoneScreen)), (std::vector<std::string>{"lobby", "shown"}));
}

TEST_F(UiLayoutTest, CanvasGroupsMultiplyAlphaAndTurnRaycastsOffForTheirSubtree) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* popup = MakeNode("popup", canvas);
    popup->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* body = MakeNode("body", popup);
    auto* bodyGroup = body->AddComponent<CanvasGroup>();
    // Alphas multiply on the way down: 0.5 from popup times 0.5 here gives the label 0.25.
    bodyGroup->alpha = 0.5f;
    // Counts from body downwards; popup, above it, still blocks raycasts.
    bodyGroup->blocksRaycasts = false;
    MakeNode("label", body);
    GameObject* sibling = MakeNode("sibling", canvas);
    auto* switchedOff = sibling->AddComponent<CanvasGroup>();
    switchedOff->alpha = 0;
    switchedOff->blocksRaycasts = false;
    // A disabled group changes nothing, so neither the zero alpha nor the raycast flag set above
    // reaches the node.
    switchedOff->SetEnabled(false);

    std::vector<UiNode> nodes = UiLayout::Resolve(kPhoneScreen);
    EXPECT_FLOAT_EQ(FindNode(nodes, "popup")->alpha, 0.5f);
    EXPECT_TRUE(FindNode(nodes, "popup")->blocksRaycasts);
    EXPECT_FLOAT_EQ(FindNode(nodes, "label")->alpha, 0.25f);
    EXPECT_FALSE(FindNode(nodes, "body")->blocksRaycasts);
    EXPECT_FALSE(FindNode(nodes, "label")->blocksRaycasts);
    EXPECT_FLOAT_EQ(FindNode(nodes, "sibling")->alpha, 1);
    EXPECT_TRUE(FindNode(nodes, "sibling")->blocksRaycasts);
}

}  // namespace
}  // namespace platform::test
