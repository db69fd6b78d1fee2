// A pool never holds one object twice: a second return is logged and ignored.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/ObjectPoolManager.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"

namespace tqv::test {
namespace {

using platform::GameObject;

class ObjectPoolDoubleReturnTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The builder adds nothing, since these tests look only at which object comes back and
        // whether it is active.
        platform::Templates::Register("Shot", [](GameObject&) {});
        WriteGroup("IngameRes", R"([{"name": "Shot", "type": "Template"}])");
        LoadGroup("IngameRes");
    }
    static ObjectPoolManager& pool() { return ObjectPoolManager::Instance(); }
};

TEST_F(ObjectPoolDoubleReturnTest, SecondReturnIsRefusedAndLogged) {
    GameObject* shot = pool().Get("IngameRes", "Shot");
    ASSERT_NE(shot, nullptr);
    platform::LogCapture log;
    pool().Return("Shot", shot);
    pool().Return("Shot", shot);
    EXPECT_TRUE(log.Contains("already pooled"));

    // The pool holds the object once, so the first Get hands it out and the second has to build
    // another. Held twice, it would go to two users at the same time.
    EXPECT_EQ(pool().Get("IngameRes", "Shot"), shot);
    GameObject* fresh = pool().Get("IngameRes", "Shot");
    EXPECT_NE(fresh, shot);
    // Handing out the second object must leave the one in use active.
    EXPECT_TRUE(shot->ActiveSelf());
}

TEST_F(ObjectPoolDoubleReturnTest, ObjectHandedOutAgainCanBeReturnedAgain) {
    GameObject* shot = pool().Get("IngameRes", "Shot");
    // Get has to clear whatever marks an object as pooled; otherwise the return in the next round
    // would be refused and Get would give a different object.
    for (int round = 0; round < 3; ++round) {
        pool().Return("Shot", shot);
        ASSERT_EQ(pool().Get("IngameRes", "Shot"), shot);
    }
    platform::LogCapture log;
    pool().Return("Shot", shot);
    EXPECT_FALSE(log.Contains("already pooled"));
}

TEST_F(ObjectPoolDoubleReturnTest, ObjectHeldUnderAnotherNameIsRefused) {
    GameObject* shot = pool().Get("IngameRes", "Shot");
    pool().Return("Shot", shot);
    // The refusal goes by the object, not by the name. Nothing is pooled under Other as a result,
    // and no template has that name, so asking for it gives null.
    pool().Return("Other", shot);
    EXPECT_EQ(pool().Get("IngameRes", "Shot"), shot);
    EXPECT_EQ(pool().Get("IngameRes", "Other"), nullptr);
}

TEST_F(ObjectPoolDoubleReturnTest, ClearedPoolTakesNewObjectsAgain) {
    GameObject* shot = pool().Get("IngameRes", "Shot");
    pool().Return("Shot", shot);
    pool().ClearAll();
    // Gives the destruction requested by ClearAll a frame to take effect.
    Frames(1);
    GameObject* next = pool().Get("IngameRes", "Shot");
    ASSERT_NE(next, nullptr);
    platform::LogCapture log;
    // ClearAll also has to forget which objects it held. A leftover record could match a new
    // object that reuses the address of a destroyed one, and this return would be refused.
    pool().Return("Shot", next);
    EXPECT_FALSE(log.Contains("already pooled"));
    EXPECT_EQ(pool().Get("IngameRes", "Shot"), next);
}

}  // namespace
}  // namespace tqv::test
