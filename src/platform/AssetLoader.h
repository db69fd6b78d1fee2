#pragma once
// The addressable loader over the asset manifest (AssetManifest.h: <root>/groups/<Label>.json).
// Every load completes on a later frame, through Engine::RunLater; a label can be made to fail for
// tests. Keys that name no group and no asset fail with an "invalid key" error.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/AssetLoadOperation.h"
#include "platform/AsyncOperation.h"

namespace platform {

class Object;

class AssetLoader {
public:
    // Reads the manifest under root; false (logged) when it is missing or malformed. Until Open is
    // called the first use opens the default root: TQV_ASSET_ROOT, else <content root>/assets.
    static bool Open(const std::string& root);
    static const std::string& Root();
    static bool HasKey(const std::string& labelOrAddress);

    // Every asset carrying the label, built on the completing frame in manifest order. Template
    // assets are built as prototypes (Templates); an asset that cannot be built is logged and left
    // out. perAsset runs for each object as delivered, before completion.
    static std::shared_ptr<AssetLoadOperation> LoadAssets(
        const std::string& label, std::function<void(std::shared_ptr<Object>)> perAsset = {});
    // One asset by its address ("<label>/<name>" or a name unique across groups).
    static std::shared_ptr<AssetLoadOperation> LoadAsset(const std::string& address);
    // Drops the results; a load released before it completes delivers nothing and fails.
    static void Release(const std::shared_ptr<AssetLoadOperation>& operation);

    // Bytes still to download for the remote groups holding the label (0 when downloaded or not
    // remote), written to bytesOut when the operation completes.
    static std::shared_ptr<AsyncOperation> GetDownloadSize(const std::string& label, int64_t* bytesOut);
    // Downloads those groups over a few frames, with progress, and records them as downloaded.
    static std::shared_ptr<AsyncOperation> DownloadDependencies(const std::string& label);

    // Test controls: loads and downloads of the label fail; loads take frames to complete (default 1).
    static void FailLabel(const std::string& label, bool fail = true);
    static void SetLoadFrames(int frames);
    static void ResetTestControls();
};

}  // namespace platform
