#pragma once
// The single door to the packaged assets. Groups are loaded by label through the addressable
// loader; once a group has completed, its assets are fetched by name and type (cached by name and
// type, whatever label was asked), sprites are found in its atlases, and scenes are switched by name.
//
// Templates come back as the prototype object (T = GameObject) or as one of its components
// (T = a component type); both results are cached apart.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/AddressableAssetData.h"
#include "framework/Log.h"
#include "framework/SingletonBase.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform {
class AsyncOperation;
class Scene;
}  // namespace platform

namespace tqv {

class AssetManager : public SingletonBase<AssetManager> {
public:
    using LoadCompleteAssetCallback = tqv::LoadCompleteAssetCallback;

    AssetManager();
    ~AssetManager() override;

    // Loads every asset of the label. A label already present (loaded or loading) is logged and
    // not loaded again, and its callback is not called.
    void LoadAll(const std::string& label, LoadCompleteAssetCallback callback = {});
    // Loads one asset by address; the same rule for an address already present.
    void Load(const std::string& address, LoadCompleteAssetCallback callback = {});
    // List forms: perItem runs as each entry completes, completed once (true, "") after the last.
    // Each call counts its own entries; an entry already loaded counts as done (perItem gets true)
    // on the next frame, and one still loading counts when that load completes.
    void LoadAll(const std::vector<std::string>& labels, LoadCompleteAssetCallback perItem,
                 LoadCompleteAssetCallback completed);
    void Load(const std::vector<std::string>& addresses, LoadCompleteAssetCallback perItem,
              LoadCompleteAssetCallback completed);

    // The asset of that name and type in a loaded group; none (logged) otherwise. A group whose
    // load is still running has no assets yet.
    template <typename T>
    T* GetAsset(const std::string& label, const std::string& assetName);
    // Every live T of the group in order, and the T component of every template that has one;
    // none (logged) when the group is not loaded.
    template <typename T>
    std::optional<std::vector<T*>> GetAssets(const std::string& label);
    // The first sprite of that name in the group's atlases; none (logged) otherwise.
    std::shared_ptr<platform::Sprite> GetSpriteAssetInAtlas(const std::string& assetName,
                                                            const std::string& label);
    // A new sprite over the whole texture of that name in the "Image" group; none when absent.
    std::shared_ptr<platform::Sprite> GetAssetTexture2Sprite(const std::string& assetName);

    // True once the label's load has completed successfully.
    bool IsLoaded(const std::string& label) const;
    // Releases the entry's load; what was cached from it stays cached.
    void Release(const std::string& label);
    // Replaces the current scene by "Assets/Scenes/<name>": a scene loaded through this manager is
    // unloaded first, and the name given last before that unload completes is the one loaded.
    void LoadScene(const std::string& sceneName);
    // Starts unloading the managed scene and releases every entry; the cache stays.
    void Clear();

private:
    struct CacheKey {
        std::string name;
        std::type_index type;
    };
    struct CacheKeyView {
        std::string_view name;
        std::type_index type;
    };
    struct CacheKeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            if (a.type != b.type)
                return a.type < b.type;
            return std::string_view(a.name) < std::string_view(b.name);
        }
    };
    enum class LoadKind { Group, Single };

    template <typename T>
    static T* AsAsset(platform::Object* object);
    // The group when it is in the table, else none after logging "Not Loaded Asset Group ".
    const AddressableAssetData* GroupOrLog(const std::string& label) const;
    platform::Object* FindCached(const std::string& assetName, std::type_index type);
    void Cache(const std::string& assetName, std::type_index type,
               const std::shared_ptr<platform::Object>& asset);

    void StartList(const std::vector<std::string>& addresses, LoadCompleteAssetCallback perItem,
                   LoadCompleteAssetCallback completed, LoadKind kind);
    AddressableAssetData& AddEntry(const std::string& address, LoadCompleteAssetCallback callback);
    void LoadAllCompleted(const std::string& label, int loadId, platform::AsyncOperation& operation);
    void LoadCompleted(const std::string& address, int loadId, platform::AsyncOperation& operation);
    // Takes the entry of a finished load out on failure; none when the entry is gone.
    std::optional<AddressableAssetData> FinishEntry(const std::string& address, int loadId, bool succeeded);
    void LoadedScene(platform::AsyncOperation& operation);
    void UnloadedScene(platform::AsyncOperation& operation);
    bool ManagedSceneStillLoaded() const;

    std::map<std::string, AddressableAssetData> assetDict_;
    std::map<CacheKey, std::shared_ptr<platform::Object>, CacheKeyLess> assetCacheDict_;
    std::string nextLoadSceneName_;
    platform::Scene* curLoadedScene_ = nullptr;
    bool existLoadedScene_ = false;
    bool unloadingScene_ = false;
    int lastLoadId_ = 0;
    // Completions of the loader may outlive this manager (tests reset it); they check this token.
    std::shared_ptr<AssetManager*> aliveToken_;
};

template <typename T>
T* AssetManager::AsAsset(platform::Object* object) {
    if (!object || !object->IsAlive())
        return nullptr;
    if (auto* asset = dynamic_cast<T*>(object))
        return asset;
    if constexpr (std::is_base_of_v<platform::Component, T>) {
        if (auto* prototype = dynamic_cast<platform::GameObject*>(object))
            return prototype->GetComponent<T>();
    }
    return nullptr;
}

template <typename T>
T* AssetManager::GetAsset(const std::string& label, const std::string& assetName) {
    const AddressableAssetData* group = GroupOrLog(label);
    if (!group)
        return nullptr;
    const std::type_index type(typeid(T));
    if (platform::Object* cached = FindCached(assetName, type))
        return AsAsset<T>(cached);
    for (const auto& asset : group->assets) {
        if (!asset || !asset->IsAlive() || asset->Name() != assetName)
            continue;
        bool usable = dynamic_cast<T*>(asset.get()) != nullptr;
        if constexpr (std::is_base_of_v<platform::Component, T>) {
            usable = usable || dynamic_cast<platform::GameObject*>(asset.get()) != nullptr;
        }
        if (!usable)
            continue;
        Cache(assetName, type, asset);
        return AsAsset<T>(asset.get());
    }
    Log::Print("GetAsset Failed " + label + "/" + assetName);
    return nullptr;
}

template <typename T>
std::optional<std::vector<T*>> AssetManager::GetAssets(const std::string& label) {
    const AddressableAssetData* group = GroupOrLog(label);
    if (!group)
        return std::nullopt;
    std::vector<T*> found;
    for (const auto& asset : group->assets)
        if (T* typed = AsAsset<T>(asset.get()))
            found.push_back(typed);
    return found;
}

}  // namespace tqv
