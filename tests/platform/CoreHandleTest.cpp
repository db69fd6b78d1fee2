/*
 * Checks when a handle stops reading its object. Reissue keeps the object at the same address but
 * makes handles taken earlier read none, which a raw pointer could not show. The death test then
 * reaches through handles whose object was reissued or destroyed after they were made.
 */
#include "CoreTestSupport.h"

namespace platform::test {
namespace {

class CoreHandleTest : public EngineTest {};

TEST_F(CoreHandleTest, AHandleToAReissuedObjectReadsNoneWhileAFreshOneReadsIt) {
    GameObject* object = GameObject::Create("pooled");
    const Handle<GameObject> old = MakeHandle(object);
    const Handle<Component> component = MakeHandle(object->AddComponent<Recorder>(journal));
    ASSERT_EQ(old.Get(), object);

    object->Reissue();
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(old.Lock(), nullptr);
    EXPECT_TRUE(component) << "only the reissued object is a new one";

    const Handle<GameObject> fresh = MakeHandle(object);
    EXPECT_EQ(fresh.Get(), object);
    EXPECT_EQ(fresh->Name(), "pooled");
    // Both handles were made from the same pointer, so equality has to look at more than the
    // address.
    EXPECT_FALSE(fresh == old);
    EXPECT_TRUE(fresh == MakeHandle(object));
}

// Reaching through a handle that reads none dies in the checked build.
TEST_F(CoreHandleTest, ReachingThroughADeadHandleDies) {
#if !(defined(TQV_ASSERTS) && TQV_ASSERTS)
    GTEST_SKIP() << "TQV_ASSERT is compiled out";
#else
    // The threadsafe style starts the test binary again for a death check and repeats this test up
    // to the statement that should die.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        void (*kill)(GameObject&);
    };
    const Case cases[] = {
        {"reissued", [](GameObject& object) { object.Reissue(); }},
        {"destroyed", [](GameObject& object) { Destroy(&object); }},
    };
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create(c.what);
        const Handle<GameObject> handle = MakeHandle(object);
        c.kill(*object);
        EXPECT_DEATH((void)handle->Name(), "assertion failed: object != nullptr") << c.what;
        EXPECT_DEATH((void)(*handle).Name(), "assertion failed: object != nullptr") << c.what;
    }
#endif
}

}  // namespace
}  // namespace platform::test
