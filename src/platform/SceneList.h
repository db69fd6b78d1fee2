#pragma once
// The loaded scenes, the active one and the one that survives scene loads. Engine-internal: game
// code goes through SceneManager. A Scene stays allocated after it is unloaded (IsLoaded turns
// false), so a pointer kept by a caller never dangles.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Scene;

class SceneList {
public:
    static Scene& Active();
    static void SetActive(Scene& scene);
    // Where new root objects go: the scene whose builder is running, else the active scene.
    static Scene& Target();
    static Scene& DontDestroyOnLoad();
    // Loaded scenes in load order, the DontDestroyOnLoad scene last.
    static std::vector<Scene*> Loaded();
    // The same scenes without building a list; the visitor must not load or unload scenes.
    static void ForEachLoaded(const std::function<void(Scene&)>& visit);
    static bool IsLoaded(const Scene* scene);

    // A new empty loaded scene.
    static Scene& Add(const std::string& name);
    // Marks the scene as the one receiving new roots while its builder runs (nullptr ends it).
    static void SetBuilding(Scene* scene);
    // Destroys the scene's objects now and unloads it; an empty scene becomes active when it was
    // the last one.
    static void Unload(Scene& scene);
    // Destroys and unloads every scene but the DontDestroyOnLoad one; leaves no active scene until
    // the caller adds one.
    static void UnloadAllButDontDestroyOnLoad();
    // Destroys every scene, the DontDestroyOnLoad one included; then an empty active scene.
    static void Reset();

private:
    static void DestroyObjects(const std::vector<Scene*>& scenes);
    static void Retire(Scene& scene);
};

}  // namespace platform
