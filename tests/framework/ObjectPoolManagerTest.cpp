/*
 * Checks the life of a pooled object: Get builds it from a template or reuses a returned one,
 * Return deactivates and parks it, and ClearAll destroys what is left. Plain objects are parked
 * under the pool itself and screen elements under a separate root. Two templates, one of each
 * sort, are loaded in SetUp because Get takes them from a loaded group.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/ObjectPoolManager.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Handle;

class ObjectPoolManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        platform::Templates::Register("Mob", [](GameObject& root) {
            // A position other than zero shows that placing the object under the pool keeps the
            // template's local position.
            root.transform().SetLocalPosition({1, 2, 3});
        });
        // The RectTransform is what makes this object a screen element for the pool.
        platform::Templates::Register("Slot",
                                      [](GameObject& root) { root.AddComponent<platform::RectTransform>(); });
        WriteGroup("IngameRes",
                   R"([{"name": "Mob", "type": "Template"}, {"name": "Slot", "type": "Template"}])");
        LoadGroup("IngameRes");
    }
    static ObjectPoolManager& pool() { return ObjectPoolManager::Instance(); }
};

TEST_F(ObjectPoolManagerTest, ReturnedObjectIsReusedActiveAgain) {
    GameObject* mob = pool().Get("IngameRes", "Mob");
    ASSERT_NE(mob, nullptr);
    // Without a parent argument the object is placed under the pool itself; the later Get moves
    // the reused object under the given parent.
    EXPECT_EQ(mob->transform().Parent(), &pool().transform());
    EXPECT_EQ(mob->transform().LocalPosition(), (platform::Vector3{1, 2, 3}));

    pool().Return("Mob", mob);
    EXPECT_FALSE(mob->ActiveSelf());
    GameObject* parent = GameObject::Create("stage");
    EXPECT_EQ(pool().Get("IngameRes", "Mob", &parent->transform()), mob);
    EXPECT_TRUE(mob->ActiveSelf());
    EXPECT_EQ(mob->transform().Parent(), &parent->transform());
}

TEST_F(ObjectPoolManagerTest, ScreenElementsAreParkedUnderTheScreenPoolRoot) {
    GameObject* slot = pool().Get("IngameRes", "Slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->transform().Parent(), &pool().UiPoolRoot());
    pool().Return("Slot", slot);
    EXPECT_EQ(slot->transform().Parent(), &pool().UiPoolRoot());
}

TEST_F(ObjectPoolManagerTest, MissingTemplateGivesNone) {
    platform::LogCapture log;
    EXPECT_EQ(pool().Get("IngameRes", "Ghost"), nullptr);
    EXPECT_TRUE(log.Contains("GetAsset Failed IngameRes/Ghost"));
}

TEST_F(ObjectPoolManagerTest, PooledObjectDestroyedMeanwhileIsSkipped) {
    GameObject* mob = pool().Get("IngameRes", "Mob");
    pool().Return("Mob", mob);
    // The pool still has an entry for this object. Get has to pass over it and build a new one
    // instead of handing out a dead object.
    platform::Destroy(mob);
    GameObject* fresh = pool().Get("IngameRes", "Mob");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(ObjectPoolManagerTest, ClearAllDestroysEveryPooledAndParkedObject) {
    // Handles turn false once their object is destroyed, so they can be tested after the clear,
    // where a plain pointer could not.
    Handle<GameObject> mob(pool().Get("IngameRes", "Mob"));
    Handle<GameObject> slot(pool().Get("IngameRes", "Slot"));
    Handle<GameObject> parkedOnly(pool().Get("IngameRes", "Mob"));  // left under the pool, not returned
    pool().Return("Mob", mob.Get());
    pool().Return("Slot", slot.Get());

    pool().ClearAll();
    // The destroyed objects are gone only after a step, so the handles are checked after it.
    platform::Engine::Step(1.0f / 60);
    EXPECT_FALSE(mob);
    EXPECT_FALSE(slot);
    EXPECT_FALSE(parkedOnly);
    EXPECT_EQ(pool().transform().ChildCount(), 1) << "only the screen pool root is left";
    // Clearing empties the pool but leaves it usable: the next Get builds from the template again.
    EXPECT_NE(pool().Get("IngameRes", "Mob"), nullptr);
}

}  // namespace
}  // namespace tqv::test
