/*
 * Loads assets singly or by label, keeps them in a table by address and moves from one scene to
 * the next. An entry enters the table before its load starts, is filled as results arrive, and
 * stays until Release, Clear or a failed load removes it. Load ids let an asset answer find the
 * entry that asked for it, and a weak token protects callbacks that outlive the manager. List
 * loads are built on the single ones with a shared counter. A managed scene is unloaded first, and
 * the next load starts from the unload's answer.
 */
#include "framework/AssetManager.h"

#include <algorithm>

#include "framework/AssetKey.h"
#include "platform/AsyncOperation.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace tqv {
namespace {

using platform::AssetLoader;
using platform::AsyncOperation;

constexpr const char* kScenePathPrefix = "Assets/Scenes/";
constexpr float kSpritePixelsPerUnit = 100;

bool Succeeded(const AsyncOperation& operation) {
    return operation.GetStatus() == AsyncOperation::Status::Succeeded;
}

}  // namespace

// Callbacks hold only a weak reference to this token, so once the manager is gone lock gives null
// and they return without touching it.
AssetManager::AssetManager() : aliveToken_(std::make_shared<AssetManager*>(this)) {}

AssetManager::~AssetManager() = default;

// The id grows with each entry, so an address released and loaded again gets a new one, for
// example 7 after 4, and the answer to load 4 no longer matches.
AddressableAssetData& AssetManager::AddEntry(const std::string& address, LoadCompleteAssetCallback callback) {
    AddressableAssetData& entry = assetDict_[address];
    entry.address = address;
    entry.loadCompleteCallback = std::move(callback);
    entry.loadId = ++lastLoadId_;
    return entry;
}

void AssetManager::LoadAll(const std::string& label, LoadCompleteAssetCallback callback) {
    // An address already present, even one still loading, is not loaded twice, and the new
    // callback is dropped without a call; the list form does answer in that case.
    if (assetDict_.contains(label)) {
        Log::Print("Already Loaded Assets " + label);
        return;
    }
    const int loadId = AddEntry(label, std::move(callback)).loadId;
    std::weak_ptr<AssetManager*> token = aliveToken_;
    auto deliver = [token, label, loadId](std::shared_ptr<platform::Object> asset) {
        auto alive = token.lock();
        if (!alive)
            return;
        auto& dict = (**alive).assetDict_;
        if (auto it = dict.find(label); it != dict.end() && it->second.loadId == loadId)
            it->second.assets.push_back(std::move(asset));
    };
    auto operation = AssetLoader::LoadAssets(label, deliver);
    // The handle is stored before OnCompleted is attached, since a failed load releases it through
    // the entry.
    assetDict_[label].handle = operation;
    operation->OnCompleted([token, label, loadId](AsyncOperation& done) {
        if (auto alive = token.lock())
            (**alive).LoadAllCompleted(label, loadId, done);
    });
}

void AssetManager::Load(const std::string& address, LoadCompleteAssetCallback callback) {
    if (assetDict_.contains(address)) {
        Log::Print("Already Loaded Asset " + address);
        return;
    }
    const int loadId = AddEntry(address, std::move(callback)).loadId;
    auto operation = AssetLoader::LoadAsset(address);
    assetDict_[address].handle = operation;
    std::weak_ptr<AssetManager*> token = aliveToken_;
    operation->OnCompleted([token, address, loadId](AsyncOperation& done) {
        if (auto alive = token.lock())
            (**alive).LoadCompleted(address, loadId, done);
    });
}

void AssetManager::LoadAll(const std::vector<std::string>& labels, LoadCompleteAssetCallback perItem,
                           LoadCompleteAssetCallback completed) {
    StartList(labels, std::move(perItem), std::move(completed), LoadKind::Group);
}

void AssetManager::Load(const std::vector<std::string>& addresses, LoadCompleteAssetCallback perItem,
                        LoadCompleteAssetCallback completed) {
    StartList(addresses, std::move(perItem), std::move(completed), LoadKind::Single);
}

// Counts one shared number down as items finish, in whatever order. For two addresses it goes 2,
// 1, 0, and completed follows the second answer. completed gets true even when items failed;
// failures show only in perItem.
void AssetManager::StartList(const std::vector<std::string>& addresses, LoadCompleteAssetCallback perItem,
                             LoadCompleteAssetCallback completed, LoadKind kind) {
    auto remaining = std::make_shared<int>(static_cast<int>(addresses.size()));
    auto itemDone = [remaining, perItem = std::move(perItem), completed](bool success,
                                                                         const std::string& address) {
        if (perItem)
            perItem(success, address);
        if (--*remaining == 0 && completed)
            completed(true, "");
    };
    // With no items nothing would ever count down to 0, so completed is queued here directly.
    if (addresses.empty()) {
        platform::Engine::RunLater([completed] {
            if (completed)
                completed(true, "");
        });
        return;
    }
    for (const std::string& address : addresses) {
        // A repeated address finds the entry that its first occurrence made and is counted again,
        // as the counter's start value expects.
        auto present = assetDict_.find(address);
        if (present == assetDict_.end()) {
            if (kind == LoadKind::Group)
                LoadAll(address, itemDone);
            else
                Load(address, itemDone);
            continue;
        }
        Log::Print((kind == LoadKind::Group ? "Already Loaded Assets " : "Already Loaded Asset ") + address);
        AddressableAssetData& entry = present->second;
        if (entry.handle && entry.handle->IsDone()) {
            // Goes through RunLater, as the empty list does, instead of calling perItem from
            // inside the loop.
            platform::Engine::RunLater([itemDone, address] { itemDone(true, address); });
            continue;
        }
        // Still loading: count this entry when that load completes, after its first caller.
        entry.loadCompleteCallback = [first = std::move(entry.loadCompleteCallback), itemDone](
                                         bool success, const std::string& loaded) {
            if (first)
                first(success, loaded);
            itemDone(success, loaded);
        };
    }
}

// Settles the entry for one load; gives none if the address was released or loaded again
// meanwhile. On success the result is a copy, so the callback can release the address without
// destroying the function that is running.
std::optional<AddressableAssetData> AssetManager::FinishEntry(const std::string& address, int loadId,
                                                              bool succeeded) {
    auto it = assetDict_.find(address);
    if (it == assetDict_.end() || it->second.loadId != loadId)
        return std::nullopt;
    if (succeeded)
        return it->second;
    // A failed entry leaves the table, so the same address can be requested again.
    AddressableAssetData failed = std::move(it->second);
    assetDict_.erase(it);
    AssetLoader::Release(failed.handle);
    return failed;
}

void AssetManager::LoadAllCompleted(const std::string& label, int loadId, AsyncOperation& operation) {
    const bool success = Succeeded(operation);
    auto entry = FinishEntry(label, loadId, success);
    if (!entry) {
        Log::Print("Failed To Load Assets : AddressableAssetData is null");
        return;
    }
    if (success)
        Log::Print("Succeeded To Load Assets " + label);
    else
        Log::Error("Failed To Load Assets " + label);
    if (entry->loadCompleteCallback)
        entry->loadCompleteCallback(success, label);
}

void AssetManager::LoadCompleted(const std::string& address, int loadId, AsyncOperation& operation) {
    const bool success = Succeeded(operation);
    auto entry = FinishEntry(address, loadId, success);
    if (!entry) {
        Log::Print("Failed To Load Asset : AddressableAssetData is null");
        return;
    }
    if (success) {
        Log::Print("Succeeded To Load Asset " + address);
        // Results go into the table's entry, not the returned copy, and before the callback runs,
        // so that it can already fetch the asset.
        auto& assets = assetDict_[address].assets;
        for (const auto& result : static_cast<platform::AssetLoadOperation&>(operation).Results())
            assets.push_back(result);
    } else {
        Log::Error("Failed To Load Asset " + address);
    }
    if (entry->loadCompleteCallback)
        entry->loadCompleteCallback(success, address);
}

// A load still running gives false, and so does a failed one once its entry is removed.
bool AssetManager::IsLoaded(const std::string& label) const {
    auto it = assetDict_.find(label);
    return it != assetDict_.end() && it->second.handle && it->second.handle->IsDone();
}

const AddressableAssetData* AssetManager::GroupOrLog(const std::string& label) const {
    auto it = assetDict_.find(label);
    if (it != assetDict_.end())
        return &it->second;
    Log::Error("Not Loaded Asset Group " + label);
    return nullptr;
}

// The key joins name and type, so a sprite and a texture of the same name are cached apart.
platform::Object* AssetManager::FindCached(const std::string& assetName, std::type_index type) {
    auto it = assetCacheDict_.find(CacheKeyView{assetName, type});
    if (it == assetCacheDict_.end())
        return nullptr;
    // An object destroyed since is dropped, so the group is searched again.
    if (!it->second->IsAlive()) {
        assetCacheDict_.erase(it);
        return nullptr;
    }
    return it->second.get();
}

void AssetManager::Cache(const std::string& assetName, std::type_index type,
                         const std::shared_ptr<platform::Object>& asset) {
    assetCacheDict_.insert_or_assign(CacheKey{assetName, type}, asset);
}

// Asks the group's live atlases in stored order and takes the first sprite found; assets of other
// types are passed over.
std::shared_ptr<platform::Sprite> AssetManager::GetSpriteAssetInAtlas(const std::string& assetName,
                                                                      const std::string& label) {
    const AddressableAssetData* group = GroupOrLog(label);
    if (!group)
        return nullptr;
    for (const auto& asset : group->assets) {
        auto* atlas = dynamic_cast<platform::SpriteAtlas*>(asset.get());
        if (!atlas || !atlas->IsAlive())
            continue;
        if (auto sprite = atlas->GetSprite(assetName))
            return sprite;
    }
    Log::Print("GetAsset Failed " + label + "/" + assetName);
    return nullptr;
}

// The sprite covers the whole texture with its pivot in the centre; at 100 pixels per unit a 200
// by 100 texture gives 2 by 1 units. The method keeps no sprite, so each successful call asks for
// a new one.
std::shared_ptr<platform::Sprite> AssetManager::GetAssetTexture2Sprite(const std::string& assetName) {
    auto* texture = GetAsset<platform::Texture>(AssetKey::ImageKey, assetName);
    if (!texture)
        return nullptr;
    // Joins the texture's existing ownership; a separate shared_ptr made from the raw pointer
    // would delete it a second time.
    auto shared = std::static_pointer_cast<platform::Texture>(texture->shared_from_this());
    const platform::Rect whole{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    return platform::Sprite::Create(shared, whole, {0.5f, 0.5f}, kSpritePixelsPerUnit);
}

// A load still running may be released too: its answer then finds no matching entry and is only
// logged.
void AssetManager::Release(const std::string& label) {
    auto it = assetDict_.find(label);
    if (it == assetDict_.end())
        return;
    AssetLoader::Release(it->second.handle);
    assetDict_.erase(it);
}

// The scene is looked up among the loaded ones because other code may have replaced it since it
// was recorded.
bool AssetManager::ManagedSceneStillLoaded() const {
    if (!existLoadedScene_ || !curLoadedScene_)
        return false;
    auto scenes = platform::SceneManager::LoadedScenes();
    return std::find(scenes.begin(), scenes.end(), curLoadedScene_) != scenes.end();
}

// Starts a load at once when no managed scene is left, otherwise an unload whose answer calls this
// method again. With A loaded, asking for B and then for C during the unload loads only C.
void AssetManager::LoadScene(const std::string& sceneName) {
    std::weak_ptr<AssetManager*> token = aliveToken_;
    if (existLoadedScene_ && !ManagedSceneStillLoaded()) {
        // Replaced behind this manager's back: nothing of ours is left to unload.
        existLoadedScene_ = false;
        curLoadedScene_ = nullptr;
    }
    if (existLoadedScene_) {
        nextLoadSceneName_ = sceneName;
        // One unload at a time; a later name only replaces the scene to load after it.
        if (unloadingScene_)
            return;
        unloadingScene_ = true;
        platform::SceneManager::UnloadSceneAsync(curLoadedScene_)->OnCompleted([token](AsyncOperation& done) {
            if (auto alive = token.lock())
                (**alive).UnloadedScene(done);
        });
        return;
    }
    const std::string address = kScenePathPrefix + sceneName;
    platform::SceneManager::LoadSceneAsync(address, platform::SceneManager::LoadMode::Single)
        ->OnCompleted([token](AsyncOperation& done) {
            if (auto alive = token.lock())
                (**alive).LoadedScene(done);
        });
}

void AssetManager::LoadedScene(AsyncOperation& operation) {
    if (!Succeeded(operation)) {
        Log::Error("Load Scene Failed");
        return;
    }
    // After a load in Single mode the active scene is the one just loaded, so it becomes the
    // managed one.
    curLoadedScene_ = platform::SceneManager::ActiveScene();
    existLoadedScene_ = true;
}

void AssetManager::UnloadedScene(AsyncOperation& operation) {
    // Cleared before the check, so that after a failed unload a later LoadScene can try the unload
    // again.
    unloadingScene_ = false;
    if (!Succeeded(operation)) {
        Log::Error("Unload Scene Failed");
        return;
    }
    curLoadedScene_ = nullptr;
    existLoadedScene_ = false;
    LoadScene(nextLoadSceneName_);
}

// The handles are released before the table that holds them is emptied; answers of loads still
// running then find no entry.
void AssetManager::Clear() {
    if (ManagedSceneStillLoaded())
        platform::SceneManager::UnloadSceneAsync(curLoadedScene_);
    for (auto& [address, entry] : assetDict_)
        AssetLoader::Release(entry.handle);
    assetDict_.clear();
}

}  // namespace tqv
