/*
 * Starts loads, size queries and downloads against one shared manifest and finishes them later
 * through Engine::RunLater. A public call checks its key and samples the forced failures at once,
 * then queues a closure that does the work and completes the operation. Closures hold shared
 * pointers to the operation and the manifest, so entry and group pointers taken from that manifest
 * stay valid even if Open installs another one. The root, the manifest and the test controls live
 * in a single LoaderState.
 */
#include "platform/AssetLoader.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/ResetRegistry.h"
#include "platform/AssetBuilder.h"
#include "platform/AssetDownloadRecord.h"
#include "platform/AssetManifest.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// Number of DownloadStep calls in one download: steps 1, 2 and 3 report progress 0.25, 0.5 and
// 0.75, and step 4 completes it.
constexpr int kDownloadFrames = 4;

struct LoaderState {
    std::string root;
    // Shared with the loads in flight, so a later Open cannot pull it from under them.
    std::shared_ptr<const AssetManifest> manifest;
    // Consulted when an operation starts, so changing it does not affect operations already
    // queued.
    std::set<std::string> failedLabels;
    // Delay handed to Engine::RunLater for loads, size queries and invalid-key failures;
    // SetLoadFrames keeps it at 1 or more. Download steps do not use it.
    int loadFrames = 1;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

std::string DefaultRoot() {
    const char* root = std::getenv("TQV_ASSET_ROOT");
    // A variable that is set but empty counts as unset.
    if (root && *root)
        return root;
    return (Paths::ContentRoot() / "assets").string();
}

// Opens the default root on first use. Open installs a manifest even when reading fails, so the
// result is not null and a bad root is not read again on each call.
std::shared_ptr<const AssetManifest> Manifest() {
    if (!State().manifest)
        AssetLoader::Open(DefaultRoot());
    return State().manifest;
}

bool IsFailed(const std::string& label) {
    return State().failedLabels.contains(label);
}

// An asset loaded by address fails when any of its labels is marked, be it its group's label or an
// extra one.
bool AnyFailed(const AssetEntry& entry) {
    return std::any_of(entry.labels.begin(), entry.labels.end(), IsFailed);
}

std::string InvalidKey(const std::string& key) {
    return "invalid key '" + key + "'";
}

// The outcome is already known, but completing it later gives callers the same timing as a real
// load. The template keeps the caller's concrete operation type.
template <typename Operation>
std::shared_ptr<Operation> FailLater(std::shared_ptr<Operation> operation, const std::string& error) {
    Engine::RunLater([operation, error] { operation->Complete(AsyncOperation::Status::Failed, error); },
                     State().loadFrames);
    return operation;
}

// The record is checked by group label, not by the label asked for: if an asset in remote group
// "Download" carries "Image", asking for "Image" tests whether "Download" is recorded.
std::vector<const AssetGroup*> PendingDownloads(const AssetManifest& manifest, const std::string& label) {
    std::vector<const AssetGroup*> pending;
    for (const AssetGroup* group : manifest.RemoteGroupsFor(label))
        if (!AssetDownloadRecord::IsDownloaded(group->label))
            pending.push_back(group);
    return pending;
}

void DeliverGroup(AssetLoadOperation& operation, const AssetManifest& manifest, const std::string& label,
                  const std::function<void(std::shared_ptr<Object>)>& perAsset) {
    for (const AssetEntry* entry : manifest.EntriesWithLabel(label)) {
        // Tested before each build because perAsset may release the operation; the remaining
        // assets are then not built.
        if (operation.Released())
            break;
        std::shared_ptr<Object> object = AssetBuilder::Build(manifest, *entry);
        if (!object)
            continue;
        // Stored before the callback runs, so a Release made inside perAsset clears this object as
        // well.
        operation.MutableResults().push_back(object);
        if (perAsset)
            perAsset(object);
    }
}

void CompleteDownload(AsyncOperation& operation, const AssetManifest& manifest, const std::string& label,
                      bool fail) {
    if (fail) {
        operation.Complete(AsyncOperation::Status::Failed, "download of '" + label + "' failed");
        return;
    }
    // Pending groups are worked out again here, so a group recorded by another download in the
    // meantime is not marked twice. With nothing pending the download succeeds without writing the
    // record.
    std::vector<std::string> labels;
    for (const AssetGroup* group : PendingDownloads(manifest, label))
        labels.push_back(group->label);
    if (!labels.empty() && !AssetDownloadRecord::MarkDownloaded(labels)) {
        operation.Complete(AsyncOperation::Status::Failed, "cannot record the download of '" + label + "'");
        return;
    }
    operation.SetProgress(1);
    operation.Complete(AsyncOperation::Status::Succeeded);
}

// Parameters are taken by value because the next step's closure copies them; those copies keep the
// operation and manifest alive between frames.
void DownloadStep(std::shared_ptr<AsyncOperation> operation, std::shared_ptr<const AssetManifest> manifest,
                  std::string label, bool fail, int step) {
    if (step == kDownloadFrames) {
        CompleteDownload(*operation, *manifest, label, fail);
        return;
    }
    // The cast comes before the division, since integer division would give 0 for steps 1 to 3.
    operation->SetProgress(static_cast<float>(step) / kDownloadFrames);
    Engine::RunLater([=] { DownloadStep(operation, manifest, label, fail, step + 1); });
}

}  // namespace

// Installs the new manifest whether or not the read fully succeeded, so the groups that could be
// read are usable after a false return. Loads in flight keep the manifest they started with.
bool AssetLoader::Open(const std::string& root) {
    auto manifest = std::make_shared<AssetManifest>();
    bool read = manifest->Read(root);
    State().root = root;
    State().manifest = std::move(manifest);
    return read;
}

const std::string& AssetLoader::Root() {
    // Called for its side effect: it opens the default root if nothing is open yet, which fills in
    // root.
    Manifest();
    return State().root;
}

bool AssetLoader::HasKey(const std::string& labelOrAddress) {
    auto manifest = Manifest();
    std::string error;
    // Resolve's pointer is used as a yes or no and its reason is dropped. A bare name shared by
    // several assets therefore counts as no key.
    return manifest->HasLabel(labelOrAddress) || manifest->Resolve(labelOrAddress, error);
}

std::shared_ptr<AssetLoadOperation> AssetLoader::LoadAssets(
    const std::string& label, std::function<void(std::shared_ptr<Object>)> perAsset) {
    auto operation = std::make_shared<AssetLoadOperation>();
    auto manifest = Manifest();
    if (!manifest->HasLabel(label)) {
        EngineLog::Error("Assets: cannot load " + InvalidKey(label));
        return FailLater(operation, InvalidKey(label));
    }
    // Sampled now and captured, so a FailLabel call made while the load waits does not change its
    // outcome.
    bool fail = IsFailed(label);
    Engine::RunLater(
        [operation, manifest, label, fail, perAsset = std::move(perAsset)] {
            if (fail) {
                operation->Complete(AsyncOperation::Status::Failed, "load of '" + label + "' failed");
                return;
            }
            DeliverGroup(*operation, *manifest, label, perAsset);
            // Reached with the flag set both when the release came before this frame and when
            // perAsset made it during delivery.
            if (operation->Released()) {
                operation->Complete(AsyncOperation::Status::Failed, "load of '" + label + "' was released");
                return;
            }
            operation->SetProgress(1);
            operation->Complete(AsyncOperation::Status::Succeeded);
        },
        State().loadFrames);
    return operation;
}

std::shared_ptr<AssetLoadOperation> AssetLoader::LoadAsset(const std::string& address) {
    auto operation = std::make_shared<AssetLoadOperation>();
    auto manifest = Manifest();
    std::string error;
    // The entry points into the manifest, which is why the closure below captures the manifest
    // along with it.
    const AssetEntry* entry = manifest->Resolve(address, error);
    if (!entry) {
        EngineLog::Error("Assets: cannot load " + error);
        return FailLater(operation, error);
    }
    bool fail = AnyFailed(*entry);
    Engine::RunLater(
        [operation, manifest, entry, address, fail] {
            // A load released while waiting ends with the same status and message as a forced
            // failure, and nothing is built.
            if (fail || operation->Released()) {
                operation->Complete(AsyncOperation::Status::Failed, "load of '" + address + "' failed");
                return;
            }
            std::shared_ptr<Object> object = AssetBuilder::Build(*manifest, *entry);
            if (!object) {
                operation->Complete(AsyncOperation::Status::Failed, "cannot build '" + address + "'");
                return;
            }
            operation->MutableResults().push_back(std::move(object));
            operation->SetProgress(1);
            operation->Complete(AsyncOperation::Status::Succeeded);
        },
        State().loadFrames);
    return operation;
}

// A null operation is ignored. On a finished load this empties the results and leaves the status
// as it was; on a waiting one the flag makes the queued closure fail it.
void AssetLoader::Release(const std::shared_ptr<AssetLoadOperation>& operation) {
    if (!operation)
        return;
    operation->released_ = true;
    operation->MutableResults().clear();
}

// bytesOut may be null; otherwise it must stay valid until the operation completes, because the
// closure writes through it on a later frame. For an unknown label 0 is written at once.
std::shared_ptr<AsyncOperation> AssetLoader::GetDownloadSize(const std::string& label, int64_t* bytesOut) {
    auto operation = std::make_shared<AsyncOperation>();
    auto manifest = Manifest();
    if (!manifest->HasLabel(label)) {
        EngineLog::Error("Assets: cannot size " + InvalidKey(label));
        if (bytesOut)
            *bytesOut = 0;
        return FailLater(operation, InvalidKey(label));
    }
    Engine::RunLater(
        [operation, manifest, label, bytesOut] {
            int64_t bytes = 0;
            // Summed on the completing frame, so groups recorded as downloaded since the call no
            // longer count.
            for (const AssetGroup* group : PendingDownloads(*manifest, label))
                bytes += group->downloadBytes;
            if (bytesOut)
                *bytesOut = bytes;
            operation->SetProgress(1);
            operation->Complete(AsyncOperation::Status::Succeeded);
        },
        State().loadFrames);
    return operation;
}

std::shared_ptr<AsyncOperation> AssetLoader::DownloadDependencies(const std::string& label) {
    auto operation = std::make_shared<AsyncOperation>();
    auto manifest = Manifest();
    if (!manifest->HasLabel(label)) {
        EngineLog::Error("Assets: cannot download " + InvalidKey(label));
        return FailLater(operation, InvalidKey(label));
    }
    bool fail = IsFailed(label);
    // Starts at step 1 whether or not anything is pending: a label with no remote group goes
    // through the same steps and then succeeds.
    Engine::RunLater([=] { DownloadStep(operation, manifest, label, fail, 1); });
    return operation;
}

void AssetLoader::FailLabel(const std::string& label, bool fail) {
    if (fail)
        State().failedLabels.insert(label);
    else
        State().failedLabels.erase(label);
}

void AssetLoader::SetLoadFrames(int frames) {
    // Zero and negative counts become 1.
    State().loadFrames = std::max(1, frames);
}

// Leaves the open root and manifest in place; only the test controls go back to their defaults.
void AssetLoader::ResetTestControls() {
    State().failedLabels.clear();
    State().loadFrames = 1;
}

namespace {

// Constructed during static initialization, which hands the function to the reset registry without
// a call from elsewhere.
const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::AssetLoader::testControls",
                                       &AssetLoader::ResetTestControls};

}  // namespace

}  // namespace platform
