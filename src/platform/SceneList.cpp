/*
 * Owns the Scene objects and tracks which one is active and which one is being built. Unloading
 * runs DestroyObjects to empty the scene's roots, then Retire to move the scene from loaded to
 * retired without freeing it. Active picks or creates a scene when none is set, and other
 * functions call it just for that effect.
 */
#include "platform/SceneList.h"

#include <algorithm>
#include <memory>

#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Lifecycle.h"
#include "platform/Scene.h"

namespace platform {
namespace {

constexpr const char* kDefaultSceneName = "Untitled";
constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";
// OnDestroy may create objects in the scene being torn down; give up after this many rounds.
constexpr int kMaxTeardownRounds = 64;

struct Scenes {
    std::vector<std::unique_ptr<Scene>> loaded;  // without the DontDestroyOnLoad scene
    std::unique_ptr<Scene> dontDestroyOnLoad;
    std::vector<std::unique_ptr<Scene>> retired;
    Scene* active = nullptr;
    Scene* building = nullptr;
};

Scenes& State() {
    // Never freed: objects still alive at exit must not run their destructors after the statics
    // they use are gone.
    static Scenes& scenes = *new Scenes;
    if (!scenes.dontDestroyOnLoad)
        scenes.dontDestroyOnLoad = std::make_unique<Scene>(kDontDestroyOnLoadName);
    return scenes;
}

}  // namespace

Scene& SceneList::Active() {
    Scenes& s = State();
    // The choice is made on demand: if Menu and Level are loaded and the active Menu is unloaded,
    // the next call picks Level.
    if (!s.active)
        s.active = s.loaded.empty() ? &Add(kDefaultSceneName) : s.loaded.front().get();
    return *s.active;
}

void SceneList::SetActive(Scene& scene) {
    State().active = &scene;
}

Scene& SceneList::Target() {
    return State().building ? *State().building : Active();
}

Scene& SceneList::DontDestroyOnLoad() {
    return *State().dontDestroyOnLoad;
}

std::vector<Scene*> SceneList::Loaded() {
    // Called for its side effect: it adds the default scene if nothing is loaded yet.
    Active();
    std::vector<Scene*> scenes;
    for (auto& scene : State().loaded)
        scenes.push_back(scene.get());
    scenes.push_back(State().dontDestroyOnLoad.get());
    return scenes;
}

void SceneList::ForEachLoaded(const std::function<void(Scene&)>& visit) {
    Active();
    for (auto& scene : State().loaded)
        visit(*scene);
    visit(*State().dontDestroyOnLoad);
}

bool SceneList::IsLoaded(const Scene* scene) {
    if (!scene)
        return false;
    // Compares addresses without reading through the pointer. The DontDestroyOnLoad scene counts
    // as loaded.
    for (Scene* loaded : Loaded())
        if (loaded == scene)
            return true;
    return false;
}

Scene& SceneList::Add(const std::string& name) {
    State().loaded.push_back(std::make_unique<Scene>(name));
    return *State().loaded.back();
}

void SceneList::SetBuilding(Scene* scene) {
    State().building = scene;
}

void SceneList::Unload(Scene& scene) {
    DestroyObjects({&scene});
    Retire(scene);
    Scenes& s = State();
    // Active and Target return these pointers without checking that the scene is still loaded, so
    // they must be cleared here.
    if (s.active == &scene)
        s.active = nullptr;
    if (s.building == &scene)
        s.building = nullptr;
    Active();
}

void SceneList::UnloadAllButDontDestroyOnLoad() {
    Scenes& s = State();
    // A separate list is needed because Retire erases from loaded, and OnDestroy may add to it,
    // which would break a direct walk.
    std::vector<Scene*> scenes;
    for (auto& scene : s.loaded)
        scenes.push_back(scene.get());
    DestroyObjects(scenes);
    for (Scene* scene : scenes)
        Retire(*scene);
    s.active = nullptr;
    s.building = nullptr;
}

void SceneList::Reset() {
    Scenes& s = State();
    UnloadAllButDontDestroyOnLoad();
    DestroyObjects({s.dontDestroyOnLoad.get()});
    // Objects made by the last OnDestroy calls may have created a scene on the way.
    UnloadAllButDontDestroyOnLoad();
    s.retired.push_back(std::move(s.dontDestroyOnLoad));
    // Set by hand because Retire searches only the loaded list, which does not hold this scene.
    s.retired.back()->loaded_ = false;
    s.dontDestroyOnLoad = std::make_unique<Scene>(kDontDestroyOnLoadName);
    Active();
}

void SceneList::DestroyObjects(const std::vector<Scene*>& scenes) {
    auto anyRoots = [&] {
        return std::any_of(scenes.begin(), scenes.end(), [](Scene* scene) { return !scene->roots_.empty(); });
    };
    // If destroying A creates B in the same scene, round one destroys A, round two destroys B, and
    // the loop ends with no roots left.
    for (int round = 0; round < kMaxTeardownRounds && anyRoots(); ++round) {
        for (Scene* scene : scenes) {
            // The copy keeps the walk valid while roots_ changes and keeps each root allocated
            // during its own teardown.
            auto roots = scene->roots_;
            for (auto& root : roots)
                Lifecycle::DestroyNow(*root);
        }
    }
    for (Scene* scene : scenes) {
        if (scene->roots_.empty())
            continue;
        EngineLog::Error("Scene '" + scene->Name() + "': objects kept being created while it was torn down");
        for (auto& root : std::vector(scene->roots_))
            Lifecycle::Discard(*root);
    }
}

void SceneList::Retire(Scene& scene) {
    Scenes& s = State();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == s.loaded.end())
        return;
    scene.loaded_ = false;
    // Ownership moves out before the erase, which would otherwise free the scene.
    s.retired.push_back(std::move(*it));
    s.loaded.erase(it);
}

}  // namespace platform
