/*
 * Starts the sandbox scene for a test and gives it the means to act as a user and look at the
 * result. SetUp prepares paths, content and assets; OpenSandbox then loads the scene and returns
 * its manager once the editor is ready or has given up. The key, button and pointer helpers merely
 * queue events, which take effect when Frame steps the engine, so a test queues first, steps, and
 * then checks. Tap is the exception and steps by itself.
 */
#pragma once
// The sandbox scene on the shipped asset groups and tables, headless, with scripted keyboard and
// mouse input.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/LogCapture.h"
#include "framework/FrameworkSettingAssets.h"
#include "platform/AssetLoader.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "sandbox/SandboxContent.h"
#include "sandbox/cubes/Cube.h"
#include "sandbox/cubes/CubeContainer.h"
#include "sandbox/editor/CubeSlot.h"
#include "sandbox/editor/CubeSlotController.h"
#include "sandbox/editor/SandboxEditorContent.h"
#include "sandbox/editor/SandboxManager.h"
#include "support/EngineFixture.h"

namespace tqv::test {

class SandboxEditorFixture : public EngineFixture {
protected:
    // The step is a sixtieth of a second, so Frames(60) is one second of engine time.
    static constexpr float kFrame = 1.0f / 60;

    SandboxEditorFixture() : EngineFixture("sandbox_editor") {}

    void SetUp() override {
        ResetAll();
        // The data folder's "../../ServerData/" lies inside the scratch folder.
        platform::Paths::SetPersistentDataPath(Root() / "app" / "data");
        RegisterFrameworkSettingAssets();
        RegisterSandboxContent();
        ASSERT_TRUE(
            platform::AssetLoader::Open((std::filesystem::path(TQV_SOURCE_DIR) / "content/assets").string()));
    }

    void TearDown() override {
        ResetAll();
        platform::Paths::SetPersistentDataPath("");
    }

    // Opens the scene, lets configure adjust the manager before the assets have loaded, and runs
    // until the editor is in make mode (or has stopped).
    SandboxManager& OpenSandbox(const std::function<void(SandboxManager&)>& configure = {}) {
        // Loading is asynchronous, so the manager has to be waited for. Configure is called as
        // soon as it is found, while settings such as the floor size or the table folder can still
        // influence the start.
        platform::SceneManager::LoadSceneAsync(kSandboxScene);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_TRUE(platform::Engine::RunUntil([] { return Find<SandboxManager>() != nullptr; }, 10));
        SandboxManager* manager = Find<SandboxManager>();
        if (configure)
            configure(*manager);
        EXPECT_TRUE(platform::Engine::RunUntil(
            [manager] {
                // Error ends the wait as well, so a test of a failed start gets the manager back
                // without running to the limit.
                return manager->state == SandboxManager::STATE::Make ||
                       manager->state == SandboxManager::STATE::Error;
            },
            60));
        return *manager;
    }

    // Searches the roots in order with their children and returns the first match. The result is
    // null while no scene is active, which lets OpenSandbox poll it during loading.
    template <typename T>
    static T* Find() {
        platform::Scene* scene = platform::SceneManager::ActiveScene();
        if (!scene)
            return nullptr;
        for (platform::GameObject* root : scene->RootObjects())
            if (T* found = root->GetComponentInChildren<T>(true))
                return found;
        return nullptr;
    }

    // Looks at root objects alone; a tagged object further down the tree is not counted.
    static int CountTagged(const std::string& tag) {
        int count = 0;
        for (platform::GameObject* root : platform::SceneManager::ActiveScene()->RootObjects())
            count += root->CompareTag(tag) ? 1 : 0;
        return count;
    }

    static void Frame() { platform::Engine::Step(kFrame); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    static void KeyDown(platform::KeyCode key) {
        platform::Input::Queue({.kind = platform::InputEvent::Kind::KeyDown, .key = key});
    }
    static void KeyUp(platform::KeyCode key) {
        platform::Input::Queue({.kind = platform::InputEvent::Kind::KeyUp, .key = key});
    }
    // Down in one frame, up in the next.
    static void Tap(platform::KeyCode key) {
        // Press and release go into separate frames so that the editor sees the key held for one
        // of them. A tap therefore moves the engine on by two frames, which matters where a test
        // counts time.
        KeyDown(key);
        Frame();
        KeyUp(key);
        Frame();
    }
    static void MoveTo(platform::Vector2 point) {
        platform::Input::Queue({.kind = platform::InputEvent::Kind::PointerMove, .position = point});
    }
    static void ButtonDown(platform::KeyCode button, platform::Vector2 point) {
        platform::Input::Queue(
            {.kind = platform::InputEvent::Kind::PointerDown, .key = button, .position = point});
    }
    static void ButtonUp(platform::KeyCode button, platform::Vector2 point) {
        platform::Input::Queue(
            {.kind = platform::InputEvent::Kind::PointerUp, .key = button, .position = point});
    }

    // The screen point at which the camera sees the world point.
    static platform::Vector2 ScreenPointOf(platform::Vector3 world) {
        // The depth in z is dropped; the rest can be handed straight to MoveTo.
        const platform::Vector3 p = platform::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    static std::vector<platform::Vector3> CubePositions(const CubeContainer& container) {
        std::vector<platform::Vector3> positions;
        for (Cube* cube : container.GetAllCubes())
            positions.push_back(cube->GetPosition());
        return positions;
    }

    // Collects what is logged during the test, so that tests can look for lines or count them
    // afterwards.
    base::LogCapture log_;
};

}  // namespace tqv::test
