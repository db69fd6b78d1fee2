#pragma once
// Scenes by name from a registry of scene builders. Loading is asynchronous: LoadSceneAsync
// returns an operation that completes on a later frame, after the builder has populated the scene.
// Single mode replaces every loaded scene (objects marked DontDestroyOnLoad stay).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"

namespace platform {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    enum class LoadMode { Single, Additive };

    // Registers the builder under a name; the address "Assets/Scenes/<name>" finds it too.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& nameOrAddress);
    // The registered names, in name order.
    static std::vector<std::string> RegisteredNames();

    // Fails (status Failed on completion) when the name is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrAddress,
                                                          LoadMode mode = LoadMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* ActiveScene();
    static std::vector<Scene*> LoadedScenes();  // the DontDestroyOnLoad scene last
    static Scene* DontDestroyOnLoadScene();

    // Forgets the registry; for tests.
    static void ClearRegistry();
};

}  // namespace platform
