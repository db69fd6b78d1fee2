/*
 * Checks loading and unloading of scenes that are built by registered functions. A request returns
 * an operation at once, and the work happens in a later Engine::Step, so the tests look at the
 * state before and after a step. Recorder components write to the shared journal, which shows
 * which objects were destroyed.
 */
#include "CoreTestSupport.h"
#include "platform/EngineLog.h"

namespace platform::test {
namespace {

class CoreSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration follows the base SetUp. The builders ignore their Scene argument and rely
        // on GameObject::Create to place objects in the scene being built. They capture the
        // fixture, so they must not outlive it; the base TearDown clears the registry.
        SceneManager::Register(
            "Lobby", [this](Scene&) { GameObject::Create("lobbyRoot")->AddComponent<Recorder>(journal); });
        SceneManager::Register(
            "Run", [this](Scene&) { GameObject::Create("runRoot")->AddComponent<Recorder>(journal); });
    }

    // The scene must not be null. Names come in the order of RootObjects, so comparisons with the
    // result also check root order.
    static std::vector<std::string> RootNames(Scene* scene) {
        std::vector<std::string> names;
        for (GameObject* root : scene->RootObjects())
            names.push_back(root->Name());
        return names;
    }
};

TEST_F(CoreSceneTest, LoadReplacesScenesOnALaterStepAndKeepsDontDestroyOnLoad) {
    GameObject::Create("old")->AddComponent<Recorder>(journal);
    GameObject* manager = GameObject::Create("manager");
    GameObject* managerChild = GameObject::Create("child", &manager->transform());
    // Marking a child moves its whole tree: the root "manager" turns up in the persistent scene
    // below, not "child" alone.
    DontDestroyOnLoad(managerChild);
    // Drops the Awake and OnEnable lines written during creation.
    journal.clear();

    // The path form finds the scene registered as plain "Lobby".
    auto operation = SceneManager::LoadSceneAsync("Assets/Scenes/Lobby");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Untitled");

    Engine::Step(kShortFrame);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Succeeded);
    Scene* lobby = SceneManager::ActiveScene();
    EXPECT_EQ(lobby->Name(), "Lobby");
    EXPECT_EQ(RootNames(lobby), (std::vector<std::string>{"lobbyRoot"}));
    EXPECT_EQ(RootNames(SceneManager::DontDestroyOnLoadScene()), (std::vector<std::string>{"manager"}));
    EXPECT_EQ(manager->GetScene(), SceneManager::DontDestroyOnLoadScene());
    // The persistent scene is listed last, after the loaded ones.
    EXPECT_EQ((std::vector<Scene*>{lobby, SceneManager::DontDestroyOnLoadScene()}),
              SceneManager::LoadedScenes());
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"old.OnDestroy"}));

    SceneManager::LoadSceneAsync("Run");
    Engine::Step(kShortFrame);
    // The old Scene pointer is still asked after its scene was replaced, so the Scene object has
    // to outlive its unloading.
    EXPECT_FALSE(lobby->IsLoaded());
    EXPECT_EQ(RootNames(SceneManager::ActiveScene()), (std::vector<std::string>{"runRoot"}));
    EXPECT_TRUE(manager->IsAlive());
}

TEST_F(CoreSceneTest, UnknownSceneFailsWithAnError) {
    LogCapture log;
    GameObject::Create("kept");
    // An unknown name still gives an operation, never null. It fails in the step, and the current
    // scene keeps its objects.
    auto operation = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(SceneManager::IsRegistered("Nowhere"));
    EXPECT_TRUE(SceneManager::IsRegistered("Assets/Scenes/Run"));
    Engine::Step(kShortFrame);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Failed);
    EXPECT_NE(operation->Error().find("Nowhere"), std::string::npos);
    EXPECT_TRUE(log.ContainsError("Nowhere"));
    EXPECT_EQ(RootNames(SceneManager::ActiveScene()), (std::vector<std::string>{"kept"}));
}

TEST_F(CoreSceneTest, CompletionCallbacksRunOnceAndAtOnceWhenDone) {
    int calls = 0;
    auto operation = SceneManager::LoadSceneAsync("Run");
    // The callback is added before the load is done and must find the new scene already active.
    // Two steps are run to show that it is not called again.
    operation->OnCompleted([&](AsyncOperation& op) {
        EXPECT_EQ(op.GetStatus(), AsyncOperation::Status::Succeeded);
        EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Run");
        ++calls;
    });
    Engine::Run(2, kShortFrame);
    EXPECT_EQ(calls, 1);
    // On a finished operation the callback runs inside OnCompleted, so the count is 2 without
    // another step.
    operation->OnCompleted([&](AsyncOperation&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(CoreSceneTest, AdditiveLoadKeepsTheActiveSceneAndBuildsIntoTheNewOne) {
    Scene* first = SceneManager::ActiveScene();
    SceneManager::LoadSceneAsync("Run", SceneManager::LoadMode::Additive);
    Engine::Step(kShortFrame);
    EXPECT_EQ(SceneManager::ActiveScene(), first);
    auto scenes = SceneManager::LoadedScenes();
    // The three are the first scene, the added one at index 1 and the persistent scene. "runRoot"
    // lands in the added scene although the first stays active.
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(RootNames(scenes[1]), (std::vector<std::string>{"runRoot"}));
    EXPECT_TRUE(RootNames(first).empty());
}

TEST_F(CoreSceneTest, UnloadDestroysTheSceneOnALaterStep) {
    SceneManager::LoadSceneAsync("Lobby");
    Engine::Step(kShortFrame);
    Scene* lobby = SceneManager::ActiveScene();
    journal.clear();

    // Lobby is the active scene, so after the unload an empty one must take its place; there has
    // to be an active scene for new objects.
    auto operation = SceneManager::UnloadSceneAsync(lobby);
    EXPECT_TRUE(lobby->IsLoaded());
    Engine::Step(kShortFrame);
    EXPECT_EQ(operation->GetStatus(), AsyncOperation::Status::Succeeded);
    EXPECT_FALSE(lobby->IsLoaded());
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"lobbyRoot.OnDestroy"}));
    EXPECT_NE(SceneManager::ActiveScene(), lobby);
    EXPECT_TRUE(SceneManager::ActiveScene()->RootObjects().empty());

    LogCapture log;
    // Unloading a scene that is already gone ends as Failed and does not crash on the old pointer.
    auto again = SceneManager::UnloadSceneAsync(lobby);
    Engine::Step(kShortFrame);
    EXPECT_EQ(again->GetStatus(), AsyncOperation::Status::Failed);
}

TEST_F(CoreSceneTest, ObjectsCreatedDuringTeardownAreDestroyedToo) {
    class SpawnsOnDestroy : public Component {
    public:
        // Runs while the old scene is being torn down, so "late" is created after destruction has
        // begun. It must neither survive nor slip into the new scene's roots.
        void OnDestroy() override { GameObject::Create("late"); }
    };
    GameObject::Create("spawner")->AddComponent<SpawnsOnDestroy>();
    SceneManager::LoadSceneAsync("Run");
    Engine::Step(kShortFrame);
    EXPECT_EQ(RootNames(SceneManager::ActiveScene()), (std::vector<std::string>{"runRoot"}));
}

}  // namespace
}  // namespace platform::test
