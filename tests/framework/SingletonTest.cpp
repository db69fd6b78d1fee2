/*
 * Tests the lifetime of two kinds of singleton: managers that are components on game objects, and
 * plain service objects. A manager may be placed by a scene, built from a template or created on
 * first access, and the cases load scenes around it to see whether it survives. The plain kind has
 * no scene, so its cases use explicit resets instead.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/MBSingletonBase.h"
#include "framework/SingletonBase.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace tqv::test {
namespace {

class ScenePlacedManager : public MBSingletonBase<ScenePlacedManager> {};
// Used with and without a registered template. The value 7 can only come from the template's
// builder, while 0 means the component was created bare.
class TemplatedManager : public MBSingletonBase<TemplatedManager> {
public:
    int designerValue = 0;
};

class CountingService : public SingletonBase<CountingService> {
public:
    void Init() override { ++initCalls; }
    // Counts per object, so a replacement instance starts again from 0.
    int initCalls = 0;
};

class SingletonTest : public FrameworkFixture {
protected:
    // Loading only starts with the call, so the engine is run until the operation is done. Callers
    // can then rely on the new scene being in place. A failed ASSERT leaves this helper, not the
    // test that called it.
    static void LoadScene(const std::string& name) {
        auto operation = platform::SceneManager::LoadSceneAsync(name);
        ASSERT_TRUE(platform::Engine::RunUntil([&] { return operation->IsDone(); }, 10));
    }
    static bool InDontDestroyOnLoad(platform::Component& component) {
        return component.gameObject().GetScene() == platform::SceneManager::DontDestroyOnLoadScene();
    }
};

TEST_F(SingletonTest, ManagerPlacedInSceneLivesOnlyAsLongAsItsScene) {
    ScenePlacedManager* placed = nullptr;
    // The scene's builder fills the captured pointer, so placed is null until "First" has been
    // loaded.
    platform::SceneManager::Register("First", [&placed](platform::Scene&) {
        placed = platform::GameObject::Create("Managers")->AddComponent<ScenePlacedManager>();
    });
    platform::SceneManager::Register("Second", [](platform::Scene&) {});
    LoadScene("First");

    EXPECT_EQ(&ScenePlacedManager::Instance(), placed);
    EXPECT_FALSE(InDontDestroyOnLoad(*placed));

    LoadScene("Second");
    // The placed manager went away with its scene. The next Instance call therefore makes a new
    // one, on an object named after the type and outside the loaded scenes.
    EXPECT_FALSE(ScenePlacedManager::Exists());
    ScenePlacedManager& created = ScenePlacedManager::Instance();
    EXPECT_NE(&created, placed);
    EXPECT_EQ(created.gameObject().Name(), "ScenePlacedManager");
    EXPECT_TRUE(InDontDestroyOnLoad(created));
}

TEST_F(SingletonTest, CreatedManagerSurvivesSceneLoads) {
    platform::SceneManager::Register("First", [](platform::Scene&) {});
    platform::SceneManager::Register("Second", [](platform::Scene&) {});
    LoadScene("First");
    // No scene places this manager, so the access itself creates it, and the same object must
    // still answer after two further loads.
    ScenePlacedManager* created = &ScenePlacedManager::Instance();

    LoadScene("Second");
    LoadScene("First");
    EXPECT_TRUE(ScenePlacedManager::Exists());
    EXPECT_EQ(&ScenePlacedManager::Instance(), created);
}

TEST_F(SingletonTest, ManagerIsBuiltFromItsTemplateWhenTheTemplateGroupIsLoaded) {
    // The builder has to be registered and the group loaded before the first Instance call,
    // because that call decides how the manager is made.
    platform::Templates::Register("TemplatedManager", [](platform::GameObject& root) {
        root.AddComponent<TemplatedManager>()->designerValue = 7;
        platform::GameObject::Create("Child", &root.transform());
    });
    WriteGroup("Template", R"([{"name": "TemplatedManager", "type": "Template"}])");
    LoadGroup("Template");
    platform::SceneManager::Register("Next", [](platform::Scene&) {});

    TemplatedManager& manager = TemplatedManager::Instance();
    EXPECT_EQ(manager.designerValue, 7);
    // Finding the child shows that the template's whole object tree was built, not just the
    // component.
    EXPECT_NE(manager.transform().Find("Child"), nullptr);
    EXPECT_TRUE(InDontDestroyOnLoad(manager));

    LoadScene("Next");
    EXPECT_EQ(&TemplatedManager::Instance(), &manager);
}

TEST_F(SingletonTest, ManagerWithoutTemplateGroupIsCreatedEmptyWithoutErrors) {
    platform::LogCapture log;
    TemplatedManager& manager = TemplatedManager::Instance();
    EXPECT_EQ(manager.designerValue, 0);
    // Only lines of level Error fail the test; other messages are allowed.
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

TEST_F(SingletonTest, InitializeSetsTheFlagOnce) {
    ScenePlacedManager& manager = ScenePlacedManager::Instance();
    EXPECT_FALSE(manager.IsInitialized());
    manager.Initialize();
    manager.Initialize();
    EXPECT_TRUE(manager.IsInitialized());
}

TEST_F(SingletonTest, PlainSingletonIsCreatedOnFirstUseAndInitialisedOnce) {
    // The instance is static and outlives a test, so it is dropped before the first check and
    // again at the end.
    CountingService::ResetInstance();
    EXPECT_FALSE(CountingService::HasInstance());
    CountingService& first = CountingService::Instance();
    EXPECT_EQ(&CountingService::Instance(), &first);
    EXPECT_EQ(first.initCalls, 1);
    CountingService::ResetInstance();
    // The new object has run its own Init once; a count of 2 would mean Init had been repeated on
    // it.
    EXPECT_EQ(CountingService::Instance().initCalls, 1);
    CountingService::ResetInstance();
}

}  // namespace
}  // namespace tqv::test
