// The per-frame hooks follow the tree while objects are parked and handed out again under a shared
// parent, as pools do, and while objects deep in one branch change.
#include "CoreTestSupport.h"

namespace platform::test {
namespace {

class CoreHookListsTest : public EngineTest {
protected:
    GameObject* Child(const char* name, GameObject& parent) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        object->AddComponent<Recorder>(journal);
        return object;
    }

    // One frame's Update calls.
    Journal Updates() {
        journal.clear();
        Engine::Step(kShortFrame);
        return Only(journal, "Update");
    }
};

TEST_F(CoreHookListsTest, AnObjectParkedAndHandedOutAgainUpdatesAtItsNewPlace) {
    GameObject* pool = GameObject::Create("pool");
    GameObject* parked = GameObject::Create("parked");
    GameObject* a = Child("a", *pool);
    Child("b", *pool);
    Child("c", *pool);
    EXPECT_EQ(Updates(), (Journal{"a.Update", "b.Update", "c.Update"}));

    // Parked elsewhere, then back under the pool: it is now the pool's last child.
    a->SetActive(false);
    a->transform().SetParent(&parked->transform(), false);
    EXPECT_EQ(Updates(), (Journal{"b.Update", "c.Update"}));
    a->transform().SetParent(&pool->transform(), false);
    a->SetActive(true);
    EXPECT_EQ(Updates(), (Journal{"b.Update", "c.Update", "a.Update"}));

    // Moved within the pool.
    a->transform().SetSiblingIndex(0);
    EXPECT_EQ(Updates(), (Journal{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(CoreHookListsTest, AChangeDeepInOneBranchLeavesTheOthersInOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* x = GameObject::Create("x", &root->transform());
    GameObject* x1 = Child("x1", *x);
    GameObject* y = Child("y", *root);
    EXPECT_EQ(Updates(), (Journal{"x1.Update", "y.Update"}));

    x1->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Updates(), (Journal{"y.Update"}));

    // A new grandchild and the old one enabled again, both in tree order.
    GameObject* x2 = Child("x2", *x);
    x1->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Updates(), (Journal{"x1.Update", "x2.Update", "y.Update"}));

    // A grandchild destroyed, and one moved from one branch to the other.
    Destroy(x1);
    EXPECT_EQ(Updates(), (Journal{"x2.Update", "y.Update"}));
    x2->transform().SetParent(&y->transform(), false);
    EXPECT_EQ(Updates(), (Journal{"y.Update", "x2.Update"}));
}

TEST_F(CoreHookListsTest, AnObjectHandedOutDuringUpdateStartsItsHooksWithTheNextPass) {
    GameObject* pool = GameObject::Create("pool");
    GameObject* a = Child("a", *pool);
    GameObject* b = Child("b", *pool);
    EXPECT_EQ(Updates(), (Journal{"a.Update", "b.Update"}));
    b->SetActive(false);
    Engine::Step(kShortFrame);

    bool handOut = true;
    a->AddComponent<OnUpdate>([&] {
        if (handOut)
            b->SetActive(true);
        handOut = false;
    });
    journal.clear();
    Engine::Step(kShortFrame);
    // Not in the Update pass that was walking; in the LateUpdate pass of the same frame.
    EXPECT_EQ(Only(journal, "Update"), (Journal{"a.Update"}));
    EXPECT_EQ(Only(journal, "LateUpdate"), (Journal{"a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(Updates(), (Journal{"a.Update", "b.Update"}));
}

}  // namespace
}  // namespace platform::test
