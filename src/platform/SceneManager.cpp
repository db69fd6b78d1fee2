/*
 * Keeps a map from scene names to builders and turns load and unload requests into work queued
 * with Engine::RunLater. The public calls create the operation and queue a lambda that shares it;
 * Load or Unload later does the work and completes it as succeeded or failed. Names go through
 * SceneName first, so a short name and its address reach the same entry.
 */
#include "platform/SceneManager.h"

#include <exception>
#include <map>
#include <string_view>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"

namespace platform {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

// "Assets/Scenes/<name>" names the scene <name>.
std::string SceneName(const std::string& nameOrAddress) {
    constexpr std::string_view kPrefix = "Assets/Scenes/";
    // "Assets/Scenes/Menu" becomes "Menu", while the bare prefix is returned unchanged instead of
    // as an empty name.
    if (nameOrAddress.size() > kPrefix.size() && nameOrAddress.starts_with(kPrefix))
        return nameOrAddress.substr(kPrefix.size());
    return nameOrAddress;
}

void Fail(AsyncOperation& operation, const std::string& error) {
    EngineLog::Error(error);
    operation.Complete(AsyncOperation::Status::Failed, error);
}

void Build(AsyncOperation& operation, Scene& scene, const SceneManager::Builder& builder) {
    // Sends new root objects to this scene even in an additive load, where another scene may be
    // active.
    SceneList::SetBuilding(&scene);
    std::string error;
    try {
        builder(scene);
    } catch (const std::exception& e) {
        error = "Scene '" + scene.Name() + "' failed to build: " + e.what();
    } catch (...) {
        error = "Scene '" + scene.Name() + "' failed to build";
    }
    // Reached on success and after an exception alike, and before the operation completes, so code
    // run on completion creates its roots in the active scene again.
    SceneList::SetBuilding(nullptr);
    if (!error.empty())
        return Fail(operation, error);
    operation.SetProgress(1);
    operation.Complete(AsyncOperation::Status::Succeeded);
}

void Load(AsyncOperation& operation, const std::string& name, SceneManager::LoadMode mode) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes as they
    // were.
    auto it = Builders().find(name);
    if (it == Builders().end())
        return Fail(operation, "Scene '" + name + "' is not registered");
    // A copy, because teardown or the builder itself may change the registry and destroy the
    // stored function.
    SceneManager::Builder builder = it->second;
    if (mode == SceneManager::LoadMode::Single)
        SceneList::UnloadAllButDontDestroyOnLoad();
    Scene& scene = SceneList::Add(name);
    // Set before the build, so the builder already sees its own scene as the active one.
    if (mode == SceneManager::LoadMode::Single)
        SceneList::SetActive(scene);
    Build(operation, scene, builder);
}

void Unload(AsyncOperation& operation, Scene* scene) {
    // Checked when the queued work runs: of two requests for one scene, the second fails here. A
    // null scene fails here too.
    if (!SceneList::IsLoaded(scene))
        return Fail(operation, "UnloadSceneAsync: the scene is not loaded");
    // Needs its own test, since IsLoaded is true for this scene.
    if (scene == &SceneList::DontDestroyOnLoad())
        return Fail(operation, "UnloadSceneAsync: the DontDestroyOnLoad scene cannot be unloaded");
    SceneList::Unload(*scene);
    operation.SetProgress(1);
    operation.Complete(AsyncOperation::Status::Succeeded);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    Builders()[SceneName(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders())
        names.push_back(name);
    return names;
}

bool SceneManager::IsRegistered(const std::string& nameOrAddress) {
    return Builders().contains(SceneName(nameOrAddress));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrAddress,
                                                             LoadMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // The name is shortened now but looked up later, so a builder registered in between is still
    // found.
    Engine::RunLater([operation, name = SceneName(nameOrAddress), mode] { Load(*operation, name, mode); });
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto operation = std::make_shared<AsyncOperation>();
    Engine::RunLater([operation, scene] { Unload(*operation, scene); });
    return operation;
}

Scene* SceneManager::ActiveScene() {
    return &SceneList::Active();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    return SceneList::Loaded();
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    return &SceneList::DontDestroyOnLoad();
}

void SceneManager::ClearRegistry() {
    Builders().clear();
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::SceneManager::registry",
                                       &SceneManager::ClearRegistry};

}  // namespace

}  // namespace platform
