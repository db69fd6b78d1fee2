#include "CoreTestSupport.h"
#include "platform/Hierarchy.h"

namespace platform::test {
namespace {

class CoreTreeValidatorTest : public EngineTest {};

// An object made a root while its parent still holds it: the next rebuild of the hook lists checks
// the tree and stops there.
TEST_F(CoreTreeValidatorTest, AnObjectOwnedTwiceStopsTheNextFrame) {
#if !(defined(TQV_ASSERTS) && TQV_ASSERTS)
    GTEST_SKIP() << "the tree is checked in the TQV_ASSERTS build only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(journal);
    Engine::Step(kShortFrame);
    EXPECT_DEATH(
        {
            Hierarchy::AttachToScene(std::static_pointer_cast<GameObject>(child->shared_from_this()),
                                     *SceneManager::ActiveScene());
            Engine::Step(kShortFrame);
        },
        "SceneTreeValidator.cpp:[0-9]+: assertion failed");
#endif
}

}  // namespace
}  // namespace platform::test
