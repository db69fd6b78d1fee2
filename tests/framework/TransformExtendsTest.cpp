/*
 * Builds one small tree of active and inactive objects and checks which names, in which order, the
 * child look-ups of TransformExtends return for it. Sequences are turned into name lists before
 * they are compared, so the checks do not depend on pointers. The expected lists pin a depth-first
 * order with the parent first, and the rule that a hidden object takes its whole subtree out of an
 * active-only recursive walk. One test holds a sequence while it changes the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/TransformExtends.h"
#include "platform/GameObject.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Transform;

// The walk happens here, so a lazy sequence is evaluated at this call; passing the same sequence
// twice walks the hierarchy twice.
std::vector<std::string> Names(const Sequence<Transform*>& sequence) {
    std::vector<std::string> names;
    for (Transform* t : sequence)
        names.push_back(t->gameObject().Name());
    return names;
}

// root
//   itemA
//     itemA1 (inactive)
//       deep
//   other (inactive)
//     itemB
//   itemC
class TransformExtendsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        root = GameObject::Create("root");
        GameObject* itemA = GameObject::Create("itemA", &root->transform());
        GameObject* itemA1 = GameObject::Create("itemA1", &itemA->transform());
        GameObject::Create("deep", &itemA1->transform());
        // Only itemA1 is switched off, not deep, so a missing deep in an active-only walk shows
        // that a hidden parent cuts off its branch.
        itemA1->SetActive(false);
        other = GameObject::Create("other", &root->transform());
        GameObject::Create("itemB", &other->transform());
        other->SetActive(false);
        GameObject::Create("itemC", &root->transform());
    }
    Transform& Root() { return root->transform(); }

    GameObject* root = nullptr;
    GameObject* other = nullptr;
};

TEST_F(TransformExtendsTest, SequencesWalkDepthFirstWithAndWithoutInactiveObjects) {
    struct Case {
        const char* what;
        Sequence<Transform*> sequence;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"children", TransformExtends::GetChildren(Root()), {"itemA", "other", "itemC"}},
        {"active children", TransformExtends::GetChildren(Root(), false), {"itemA", "itemC"}},
        {"recursive",
         TransformExtends::GetChildrenRecursively(Root()),
         {"root", "itemA", "itemA1", "deep", "other", "itemB", "itemC"}},
        {"active recursive",
         TransformExtends::GetChildrenRecursively(Root(), false),
         {"root", "itemA", "itemC"}},
        {"like", TransformExtends::FindChildrenLike(Root(), "item"), {"itemA", "itemC"}},
        {"like recursive",
         TransformExtends::FindChildrenLikeRecursively(Root(), "item"),
         {"itemA", "itemA1", "itemB", "itemC"}},
        {"exact recursive", TransformExtends::FindChildrenRecursively(Root(), "itemB"), {"itemB"}},
        {"exact recursive matches self", TransformExtends::FindChildrenRecursively(Root(), "root"), {"root"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(c.sequence), c.expected) << c.what;
}

TEST_F(TransformExtendsTest, ActiveChildOfAnInactiveParentIsKept) {
    // The filter reads the child's own flag, not whether it can be seen: itemB was never switched
    // off itself, so it stays although its parent is hidden.
    EXPECT_EQ(Names(TransformExtends::GetChildren(other->transform(), false)),
              std::vector<std::string>{"itemB"});
}

TEST_F(TransformExtendsTest, LeafYieldsOnlyItself) {
    GameObject* leaf = GameObject::Create("leaf");
    EXPECT_EQ(Names(TransformExtends::GetChildrenRecursively(leaf->transform())),
              std::vector<std::string>{"leaf"});
}

TEST_F(TransformExtendsTest, SingleLookUpsGiveTheFirstMatchOrNone) {
    EXPECT_EQ(TransformExtends::GetChild(Root(), "itemC")->gameObject().Name(), "itemC");
    // The non-recursive look-up stops at direct children, and deep sits three levels down.
    EXPECT_EQ(TransformExtends::GetChild(Root(), "deep"), nullptr);
    EXPECT_EQ(TransformExtends::GetChildRecursively(Root(), "deep")->gameObject().Name(), "deep");
    EXPECT_EQ(TransformExtends::GetChildRecursively(Root(), "deep", false), nullptr);
}

TEST_F(TransformExtendsTest, SequenceIsLazyAndEveryWalkSeesTheCurrentHierarchy) {
    auto children = TransformExtends::GetChildren(Root(), false);
    GameObject::Create("late", &Root());
    EXPECT_EQ(Names(children), (std::vector<std::string>{"itemA", "itemC", "late"}));
    // The filter runs again on each walk as well: other comes back in its sibling place before
    // itemC, not at the end.
    other->SetActive(true);
    EXPECT_EQ(Names(children), (std::vector<std::string>{"itemA", "other", "itemC", "late"}));
}

}  // namespace
}  // namespace tqv::test
