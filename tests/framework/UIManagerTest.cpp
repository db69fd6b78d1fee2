/*
 * Exercises the UI manager's screen stack through small counting screens that are registered as
 * templates and loaded from a written asset group. Each test starts with the lobby screen open at
 * the bottom of the stack, so stack counts include it. GetUI creates and stacks a screen without
 * showing it, while OpenUI also opens it. The back key, CloseAllUI and GoTo then take entries off
 * from the top, and scene loads decide which screens survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrameworkFixture.h"
#include "framework/FrameworkTemplates.h"
#include "framework/UIManager.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace tqv::test {
namespace {

using platform::GameObject;

// Counts the manager's calls, so a test can tell a reused screen from one that was created again.
class CountingScreen : public UIBase {
public:
    void OnCreated() override { ++created; }
    void OnDestroyed() override {}
    void OnClose() override { ++closed; }
    int created = 0;
    int closed = 0;
};
class ScreenA : public CountingScreen {};
class ScreenB : public CountingScreen {};
class ScreenC : public CountingScreen {};
class PersistentScreen : public CountingScreen {};
class Unregistered : public CountingScreen {};

// Like the lobby: the back key reaches it as the bottom screen and it decides for itself.
class LobbyScreen : public CountingScreen {
public:
    // The override only counts and does not close, which is why the lobby stays open and stacked
    // after a back key.
    void OnClickBackButton() override { ++backRequests; }
    int backRequests = 0;
};

template <typename Screen>
void RegisterScreen(const std::string& name, bool dontDestroy = false) {
    // The builder keeps its own copy of dontDestroy because it runs later, after RegisterScreen
    // has returned.
    platform::Templates::Register(name, [dontDestroy](GameObject& root) {
        // The root is switched off before the screen is added, so a new instance starts hidden
        // until it is opened.
        root.SetActive(false);
        root.AddComponent<platform::RectTransform>();
        auto* screen = root.AddComponent<Screen>();
        screen->Hierarchy = UIhierarchy::Middle;
        screen->DontDestroy = dontDestroy;
    });
}

class UIManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        RegisterFrameworkTemplates();
        RegisterScreen<ScreenA>("ScreenA");
        RegisterScreen<ScreenB>("ScreenB");
        RegisterScreen<ScreenC>("ScreenC");
        RegisterScreen<LobbyScreen>("LobbyScreen");
        RegisterScreen<PersistentScreen>("PersistentScreen", true);
        WriteGroup("Template", R"([{"name": "UIParent", "type": "Template"},
            {"name": "ScreenA", "type": "Template"}, {"name": "ScreenB", "type": "Template"},
            {"name": "ScreenC", "type": "Template"}, {"name": "LobbyScreen", "type": "Template"},
            {"name": "PersistentScreen", "type": "Template"}])");
        LoadGroup("Template");
        platform::SceneManager::Register("Lobby", [](platform::Scene&) {});
        platform::SceneManager::Register("Run", [](platform::Scene&) {});
        // The templates, UIParent among them, are registered and their group loaded before the
        // manager is initialised and asked for its first screen.
        ui().Initialize();
        lobby = ui().OpenUI<LobbyScreen>();
    }

    static UIManager& ui() { return UIManager::Instance(); }
    // Key down and key up go into the same frame, so each call is one complete press and the next
    // call starts with the key released.
    static void PressBack() {
        platform::Input::Queue({platform::InputEvent::Kind::KeyDown, platform::KeyCode::Escape});
        platform::Input::Queue({platform::InputEvent::Kind::KeyUp, platform::KeyCode::Escape});
        platform::Engine::Step(1.0f / 60);
    }
    static void LoadScene(const std::string& name) {
        auto operation = platform::SceneManager::LoadSceneAsync(name);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(platform::Engine::RunUntil([&] { return operation->IsDone(); }, 10));
    }

    LobbyScreen* lobby = nullptr;
};

TEST_F(UIManagerTest, ScreenIsCreatedOnceUnderItsLayerAndStackedOnce) {
    ScreenA* a = ui().GetUI<ScreenA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ui().GetUI<ScreenA>(), a);
    EXPECT_TRUE(ui().IsExist<ScreenA>());
    // The lobby and ScreenA: the second GetUI returned the same instance without stacking it
    // again.
    EXPECT_EQ(UIManager::GetUIStackCount(), 2);
    EXPECT_EQ(a->transform().Parent(), ui().GetParent(UIType::Scene, UIhierarchy::Middle));
    EXPECT_EQ(a->transform().Parent()->Parent()->gameObject().Name(), "Scene_Parent");
    EXPECT_FALSE(a->IsOpen()) << "GetUI does not open";

    ui().OpenUI<ScreenA>();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_EQ(a->created, 1);
}

TEST_F(UIManagerTest, MissingTemplateIsLoggedAndNothingIsStacked) {
    platform::LogCapture log;
    EXPECT_EQ(ui().OpenUI<Unregistered>(), nullptr);
    // Unregistered has no template, so the look-up by its name fails; OpenUI returns null and the
    // count stays at the lobby alone.
    EXPECT_TRUE(log.Contains("[UI] : can't find target ui : 'Unregistered"));
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
}

TEST_F(UIManagerTest, BackKeyWithOnlyTheLobbyReachesTheLobbyEveryTime) {
    PressBack();
    PressBack();
    EXPECT_EQ(lobby->backRequests, 2);
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
    EXPECT_TRUE(lobby->IsOpen());
}

TEST_F(UIManagerTest, BackKeyDropsHiddenEntriesAndAsksTheFirstShownScreen) {
    ScreenA* a = ui().OpenUI<ScreenA>();
    ui().GetUI<ScreenB>();  // stacked but never opened
    // One press does both jobs: it drops the hidden ScreenB from the top and goes on to close
    // ScreenA, without passing the request on to the lobby.
    PressBack();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(a->closed, 1);
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
    EXPECT_EQ(lobby->backRequests, 0);

    PressBack();
    EXPECT_EQ(lobby->backRequests, 1);
}

TEST_F(UIManagerTest, BackKeyReachesAHiddenOnlyEntryAtOnceAndDropsADestroyedOne) {
    platform::LogCapture log;
    // A hidden entry is normally skipped, but the last one left is still asked and stays stacked.
    lobby->gameObject().SetActive(false);
    PressBack();
    EXPECT_EQ(lobby->backRequests, 1);
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);

    platform::Destroy(&lobby->gameObject());
    platform::Engine::Step(1.0f / 60);
    PressBack();
    // The stack is already empty or empties here, and a press must leave it at zero without
    // logging the endless-loop message.
    PressBack();
    EXPECT_EQ(UIManager::GetUIStackCount(), 0);
    EXPECT_FALSE(log.Contains("무한루프"));
}

TEST_F(UIManagerTest, CloseAllLeavesTheBottomScreen) {
    ScreenA* a = ui().OpenUI<ScreenA>();
    ScreenB* b = ui().OpenUI<ScreenB>();
    UIManager::CloseAllUI();
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(b->IsOpen());
    EXPECT_TRUE(lobby->IsOpen());
    // The lobby is left alone, not asked to go back.
    EXPECT_EQ(lobby->backRequests, 0);
}

TEST_F(UIManagerTest, GoToClosesDownToTheBottomThenOpensThePathInOrder) {
    ScreenC* c = ui().OpenUI<ScreenC>();
    ui().GetUI<PersistentScreen>();  // a hidden entry on top must not stall the loop
    platform::LogCapture log;

    // The path holds two empty segments and an unknown name. The final count of three, the lobby
    // with ScreenA and ScreenB, shows that none of them adds an entry.
    ui().GoTo("ScreenA//ScreenB/Missing/");

    EXPECT_FALSE(c->IsOpen());
    EXPECT_TRUE(ui().GetUI<ScreenA>()->IsOpen());
    EXPECT_TRUE(ui().GetUI<ScreenB>()->IsOpen());
    EXPECT_EQ(UIManager::GetUIStackCount(), 3);
    EXPECT_TRUE(ui().IsOpen<ScreenA>());
    EXPECT_FALSE(ui().IsOpen<ScreenC>());
    EXPECT_TRUE(log.Contains("[UI] : can't find target ui : 'Missing"));
    EXPECT_FALSE(log.Contains("무한루프"));
}

TEST_F(UIManagerTest, IsOpenFollowsTheStackNotVisibility) {
    ScreenA* a = ui().OpenUI<ScreenA>();
    a->gameObject().SetActive(false);
    // The screen was hidden behind the manager's back, so its stack entry remains and still counts
    // as open.
    EXPECT_TRUE(ui().IsOpen<ScreenA>());
}

TEST_F(UIManagerTest, SceneScreensAreRebuiltAfterASceneLoadAndPersistentOnesSurvive) {
    LoadScene("Lobby");
    // A handle is used because the next scene load destroys this screen; it then tests false,
    // where a raw pointer would dangle.
    platform::Handle<ScreenA> first(ui().OpenUI<ScreenA>());
    PersistentScreen* persistent = ui().OpenUI<PersistentScreen>();
    EXPECT_EQ(persistent->transform().Parent()->Parent()->gameObject().Name(), "DontDestroy_Parent");

    LoadScene("Run");
    EXPECT_FALSE(first);
    EXPECT_FALSE(ui().IsExist<ScreenA>());
    EXPECT_TRUE(ui().IsExist<PersistentScreen>());
    ScreenA* second = ui().GetUI<ScreenA>();
    ASSERT_NE(second, nullptr);
    // Two levels above the new screen is the scene parent, which must have been rebuilt in the
    // newly loaded scene too.
    EXPECT_EQ(second->transform().Parent()->Parent()->gameObject().GetScene()->Name(), "Run");
}

}  // namespace
}  // namespace tqv::test
