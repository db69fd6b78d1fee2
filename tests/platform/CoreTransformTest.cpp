/*
 * Checks rotation maths and the transform tree. The quaternion tests need no engine and use plain
 * TEST; the others run on a reset engine, create objects and read back world placement, sibling
 * order, scene membership and recorded lifecycle calls. Vectors that come out of rotations are
 * compared with a tolerance, since sine and cosine rarely give exact floats.
 */
#include "CoreTestSupport.h"
#include "platform/EngineLog.h"

namespace platform::test {
namespace {

class CoreTransformTest : public EngineTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(CoreQuaternionTest, RotatesLikeALeftHandedEngine) {
    // Yaw of 90 turns +z to +x, pitch of 90 turns forward downwards, and roll of 90 turns right
    // upwards. A change of handedness would flip signs here.
    ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), -Vector3::Up());
    ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3::Right(), Vector3::Up());
    // Z first, then X, then Y.
    Quaternion combined = Quaternion::Euler({30, 40, 50});
    // In a product the rightmost rotation is applied first, so this reads Z, X, Y from right to
    // left.
    Quaternion stepwise =
        Quaternion::Euler({0, 40, 0}) * Quaternion::Euler({30, 0, 0}) * Quaternion::Euler({0, 0, 50});
    EXPECT_LT(Quaternion::Angle(combined, stepwise), 0.01f);
}

TEST(CoreQuaternionTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 181, 5}, {80, 270, 120}, {0, 359, 0}};
    for (Vector3 euler : cases) {
        Vector3 back = Quaternion::Euler(euler).EulerAngles();
        // Different angle triples can mean the same rotation, so the rotations are compared and
        // not the numbers. Only y is also held to the range from 0 up to, but not including, 360.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(euler)), 0.05f)
            << euler.x << "," << euler.y << "," << euler.z;
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // With a small pitch the triple is expected back as it went in.
    ExpectNear(Quaternion::Euler({10, 20, 30}).EulerAngles(), {10, 20, 30});
}

TEST(CoreQuaternionTest, LookRotationFacesTheDirection) {
    // The direction has length √2, so the input need not be normalised. Equal x and z give a yaw
    // of 45.
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(q * Vector3::Forward(), Vector3{1, 0, 1}.Normalized());
    ExpectNear(q.EulerAngles(), {0, 45, 0});
}

TEST_F(CoreTransformTest, WorldPlacementComposesThroughParents) {
    Transform& parent = GameObject::Create("parent")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("child", &parent)->transform();
    child.SetLocalPosition({0, 0, 1});
    // The local (0,0,1) is scaled to (0,0,2), turned by the yaw to (2,0,0) and moved by 10 to x =
    // 12. Another order of these steps would give another point.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), Vector3::Right());
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});

    child.SetPosition({10, 4, 0});
    // The world offset from the parent is (0,4,0). Yaw leaves it alone and the scale of 2 halves
    // it.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

TEST_F(CoreTransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Transform& parent = GameObject::Create("parent")->transform();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Transform& staying = GameObject::Create("staying")->transform();
    staying.SetPosition({1, 2, 3});
    // With true the world placement stays and the local one is worked out anew, which must cancel
    // the parent's 90 degree yaw.
    staying.SetParent(&parent, true);
    ExpectNear(staying.Position(), {1, 2, 3});
    EXPECT_LT(Quaternion::Angle(staying.Rotation(), Quaternion::Identity()), 0.01f);

    Transform& local = GameObject::Create("local")->transform();
    local.SetPosition({1, 0, 0});
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {1, 0, 0});
    // With false the local (1,0,0) stays. The parent's yaw turns it to (0,0,-1), and adding x = 5
    // gives (5,0,-1).
    ExpectNear(local.Position(), {5, 0, -1});
}

TEST_F(CoreTransformTest, SiblingOrderAndFind) {
    Transform& root = GameObject::Create("root")->transform();
    for (const char* name : {"a", "b", "c"})
        GameObject::Create(name, &root);
    // Child 1 is "b" at this point; taking the index after the moves below would pick another
    // parent.
    GameObject::Create("deep", root.GetChild(1));
    root.GetChild(2)->SetAsFirstSibling();
    auto names = [&] {
        std::string all;
        for (Transform* child : root.Children())
            all += child->gameObject().Name();
        return all;
    };
    EXPECT_EQ(names(), "cab");
    // The index is the place after the move: from "cab", "c" goes to 1, which gives "acb".
    root.Find("c")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    root.Find("a")->SetAsLastSibling();
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(root.Find("a")->GetSiblingIndex(), 2);
    EXPECT_EQ(root.Find("b/deep")->gameObject().Name(), "deep");
    EXPECT_EQ(root.Find("b/none"), nullptr);
    // A bare name matches direct children only; deeper ones need a path such as "b/deep".
    EXPECT_EQ(root.Find("deep"), nullptr);
}

TEST_F(CoreTransformTest, ReparentingMovesOwnershipAndSceneMembership) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    second->transform().SetParent(&first->transform());
    Scene* scene = SceneManager::ActiveScene();
    // "second" has left the root list but still belongs to the scene through its parent.
    EXPECT_EQ(scene->RootObjects(), (std::vector<GameObject*>{first}));
    EXPECT_EQ(second->GetScene(), scene);

    Destroy(first);
    Engine::Step(kShortFrame);
    EXPECT_TRUE(scene->RootObjects().empty());

    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    DontDestroyOnLoad(parent);
    child->transform().SetParent(nullptr);
    // A child released from a persistent parent becomes a root of the persistent scene, not of the
    // active one.
    EXPECT_EQ(child->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(parent->transform().ChildCount(), 0);
    Destroy(parent);
    Engine::Step(kShortFrame);
    // The former parent no longer owns the child, so destroying it leaves the child alive.
    EXPECT_TRUE(child->IsAlive());
}

TEST_F(CoreTransformTest, ParentingUnderOwnDescendantIsRefused) {
    LogCapture log;
    Transform& root = GameObject::Create("root")->transform();
    Transform& child = GameObject::Create("child", &root)->transform();
    // This would close a loop in the tree. The call changes neither link and logs an error.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(log.ContainsError("descendant"));
}

TEST_F(CoreTransformTest, MovingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<Recorder>(journal);
    mover->transform().SetParent(&hidden->transform());
    // The object's own active flag is untouched; moving it under an inactive parent is enough to
    // disable it. Moving it out again brings OnEnable.
    EXPECT_EQ(journal, (Journal{"mover.Awake", "mover.OnEnable", "mover.OnDisable"}));
    mover->transform().SetParent(nullptr);
    EXPECT_EQ(journal.back(), "mover.OnEnable");
}

}  // namespace
}  // namespace platform::test
