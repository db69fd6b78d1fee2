/*
 * Start begins three chains: the download check that leads into asset loading, the engine
 * services, and the sign-in. They report through SetLoadTaskDoneAndTryToExit. The asset and
 * sign-in chains both end by trying SendDataVersionPacket, which sends from whichever comes
 * second, and its reply completes the last task. Failures queue up in retries_ until OnClickOk
 * runs them, while failureMessage_ holds the status line. Callbacks given to other objects capture
 * a Handle, since the page may be gone when they arrive.
 */
#include "startup/LoadingPage.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>
#include <vector>

#include "base/InvariantFormat.h"
#include "data/DataInitializer.h"
#include "data/TableBytes.h"
#include "framework/AdsManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/BuildSettingSO.h"
#include "framework/BuildSettings.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "framework/UIUpdatePopup.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyCode.h"
#include "packets/ReplyPackets/DataVersionResult.h"
#include "packets/RequestPackets/DataVersion.h"
#include "platform/AssetLoader.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/TextAsset.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "startup/EngineServiceInit.h"
#include "startup/PlatformAuthInit.h"
#include "startup/StartupScenes.h"
#include "startup/WebByteFetcher.h"

namespace tqv {
namespace {

using platform::Handle;

constexpr const char* kSkeletonWarmUpAsset = "human_m_SkeletonData";
// The groups load in this order, and the length of the list becomes maxLoadCount_, so the progress
// steps follow when a group is added.
const char* const kAssetGroups[] = {AssetKey::DataKey,  AssetKey::TemplateKey, AssetKey::MaterialKey,
                                    AssetKey::ImageKey, AssetKey::SkeletonKey, AssetKey::GameEventKey};

std::string SecondsText(double seconds) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(seconds));
    return std::string(buffer, result.ptr);
}

std::string EngineTimeText() {
    return SecondsText(platform::Time::TimeSinceStart());
}

// A null label is skipped, so the page also runs with text fields left unset.
void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

// The bytes are copied into strings of their own, so the tables do not depend on how long the
// reply lives.
std::vector<TableBytes> ToTableBytes(const ReplyPackets::DataVersionResult& reply) {
    std::vector<TableBytes> tables;
    tables.reserve(reply.DataBytes.size());
    for (const auto& [name, bytes] : reply.DataBytes)
        tables.push_back({name, std::string(bytes.begin(), bytes.end())});
    return tables;
}

}  // namespace

void LoadingPage::Start() {
    // This must come before the chains start: it clears the texts and the request flag that they
    // go on to set.
    ResetView();
    StartDownloadCheck();

    auto* engineServices = gameObject().AddComponent<EngineServiceInit>();
    // Added right after the component, because EngineServiceInit::Start can report within its own
    // call. A listener that came later would miss the result, and the task would never be done.
    engineServices->AddInitializedListener(
        [self = Handle<LoadingPage>(this)](bool success, const std::string& message) {
            if (LoadingPage* page = self.Get())
                page->OnEngineServiceInit(success, message);
        });

    authInit_ = gameObject().AddComponent<PlatformAuthInit>();
    StartSignIn();

    AdsManager::Instance().InitAds();
}

void LoadingPage::ResetView() {
    const BuildSettingSO* build = BuildSettings::Build();
    // With build type "dev", version 1.2.0 and build number 34 this reads "[dev] 1.2.0(34)";
    // without build settings it reads "[] 1.2.0(0)".
    SetText(textVersion, "[" + (build ? build->buildType : std::string()) + "] " +
                             platform::Paths::ApplicationVersion() + "(" +
                             std::to_string(build ? build->buildNo : 0) + ")");
    if (textInfo) {
        textInfo->gameObject().SetActive(false);
        textInfo->text.clear();
    }
    if (btnOk)
        btnOk->SetActive(false);
    SetProgress(0);
    SetLoadingText("");
    startSendDataVersionPacket_ = false;
}

void LoadingPage::Update() {
    // The key is empty until the first group starts and after a failed one. LoadData has set
    // maxLoadCount_ by the time a key exists, so the division below is never by zero.
    if (curAssetKey_.empty() || curDummyLoadingTime_ > dummyLoadingTime)
        return;
    curDummyLoadingTime_ += platform::Time::DeltaTime();
    // Between two completed groups the bar creeps on with time. With 2 of 6 groups loaded and 2.5
    // of 5 seconds gone it shows (0.5 + 2) / 6, about 0.42. A dummyLoadingTime of 0 takes the
    // whole step at once instead of dividing by it.
    const float creep = dummyLoadingTime > 0 ? std::min(curDummyLoadingTime_ / dummyLoadingTime, 1.0f) : 1.0f;
    SetProgress((creep + static_cast<float>(curLoadCount_)) / static_cast<float>(maxLoadCount_));
}

// Load tasks

void LoadingPage::SetLoadTaskDone(LoadTask task) {
    loadTasks_.insert(task);
}

void LoadingPage::SetLoadTaskDoneAndTryToExit(LoadTask task) {
    SetLoadTaskDone(task);
    Log::Print("LoadingPage.SetLoadTaskDoneAndTryToExit: " + LoadTaskName(task));
    // mainSceneRequested_ keeps a task that is reported again after the last one from loading the
    // scene twice.
    if (!IsLoadTaskAllDone() || mainSceneRequested_)
        return;
    mainSceneRequested_ = true;
    Log::Print("LoadingPage.IsLoadTaskAllDone. Going to next scene.");
    AssetManager::Instance().LoadScene(StartupScenes::kMainScene);
}

bool LoadingPage::IsLoadTaskAllDone() const {
    // The set holds distinct tasks, so one reported twice counts once. Count has to equal the
    // number of real tasks: a new one goes before it, without a gap, and raises its written value.
    return loadTasks_.size() == static_cast<size_t>(LoadTask::Count);
}

bool LoadingPage::IsLoadTaskDone(LoadTask task) const {
    return loadTasks_.contains(task);
}

std::string LoadingPage::LoadTaskName(LoadTask task) {
    switch (task) {
        case LoadTask::AssetLoading:
            return "AssetLoading";
        case LoadTask::EngineServiceInit:
            return "EngineServiceInit";
        case LoadTask::AuthInit:
            return "AuthInit";
        case LoadTask::DataInit:
            return "DataInit";
        case LoadTask::Count:
            return "Count";
    }
    // Reached only by a value outside the enumerators, which is named by its number.
    return std::to_string(static_cast<int>(task));
}

// Asset loading

void LoadingPage::StartDownloadCheck() {
    StartRoutine(CheckDownloadSize());
}

platform::Routine LoadingPage::CheckDownloadSize() {
    // The operation writes the size when it completes; its callback keeps the number alive.
    auto size = std::make_shared<int64_t>(0);
    auto operation = platform::AssetLoader::GetDownloadSize(AssetKey::DownloadKey, size.get());
    operation->OnCompleted([size](platform::AsyncOperation&) {});
    while (!operation->IsDone())
        co_await platform::WaitForFrame{};
    if (operation->GetStatus() != platform::AsyncOperation::Status::Succeeded) {
        ReportFailure("Checking the download failed: " + operation->Error(),
                      [this] { StartDownloadCheck(); });
        co_return;
    }
    // With nothing to download the player is not asked, and loading starts at once.
    if (*size <= 0) {
        LoadData();
        co_return;
    }
    SetText(textInfo, "Download : " + base::FormatBytes(*size));
    // OnClickOk starts the download when it finds this flag. If another step has already failed,
    // the button reads "Retry" instead, and one press does both.
    downloadConfirmPending_ = true;
    // The size line itself stays hidden, so the button carries it.
    ShowOkButton(failureMessage_.empty() ? "Download " + base::FormatBytes(*size) : "Retry");
}

void LoadingPage::OnClickOk() {
    if (btnOk)
        btnOk->SetActive(false);
    // The list is emptied before any retry runs. A retry can fail at once, as when the data
    // version request cannot be sent, and its new entry then waits for the next press instead of
    // changing the vector during the loop.
    std::vector<std::function<void()>> retries = std::exchange(retries_, {});
    // Cleared ahead of the retries, so that their loading texts reach the label and a message from
    // one that fails at once is not wiped.
    failureMessage_.clear();
    SetText(textLoading, loadingText_);
    for (const auto& retry : retries)
        retry();
    // Reading and clearing the flag together means one confirmation starts one download.
    if (std::exchange(downloadConfirmPending_, false))
        StartDownload();
}

void LoadingPage::StartDownload() {
    SetText(textInfo, "DOWNLOADING\nASSET BUNDLE!!");
    StartRoutine(DownloadAssets());
}

platform::Routine LoadingPage::DownloadAssets() {
    auto operation = platform::AssetLoader::DownloadDependencies(AssetKey::DownloadKey);
    while (!operation->IsDone()) {
        Log::Print(operation->PercentComplete());
        co_await platform::WaitForFrame{};
    }
    if (operation->GetStatus() != platform::AsyncOperation::Status::Succeeded) {
        // The retry goes straight to StartDownload, so the player does not have to confirm the
        // size again.
        ReportFailure("Download failed: " + operation->Error(), [this] { StartDownload(); });
        co_return;
    }
    LoadData();
}

void LoadingPage::LoadData() {
    SetText(textInfo, "LoadData at " + EngineTimeText() + " sec\n");
    loadAssetKeyQueue_.assign(std::begin(kAssetGroups), std::end(kAssetGroups));
    curLoadCount_ = 0;
    maxLoadCount_ = static_cast<int>(loadAssetKeyQueue_.size());
    LoadAssets();
}

// Starts one group per call. OnGroupLoaded calls it again after a success, so the groups load
// strictly one after another until the queue is empty.
void LoadingPage::LoadAssets() {
    if (loadAssetKeyQueue_.empty()) {
        SetLoadingText(kLoadingCompleteText);
        // This must precede SendDataVersionPacket, which returns without sending until
        // AssetLoading is done. If the sign-in is still running, the later call from
        // SendLoginPacket sends the request.
        SetLoadTaskDoneAndTryToExit(LoadTask::AssetLoading);
        WarmSkeletonData();
        SendDataVersionPacket();
        return;
    }
    // Copied, because pop_front destroys the element that front refers to.
    std::string label = loadAssetKeyQueue_.front();
    loadAssetKeyQueue_.pop_front();
    LoadGroup(label);
}

void LoadingPage::LoadGroup(const std::string& label) {
    curAssetKey_ = label;
    curDummyLoadingTime_ = 0;
    SetLoadingText("Loading " + label + "...");
    AssetManager::Instance().LoadAll(
        label, [self = Handle<LoadingPage>(this)](bool success, const std::string& loaded) {
            if (LoadingPage* page = self.Get())
                page->OnGroupLoaded(loaded, success);
        });
}

void LoadingPage::OnGroupLoaded(const std::string& label, bool success) {
    if (!success) {
        // The empty key stops the creep in Update, and the bar falls back to the mark of the last
        // completed group.
        curAssetKey_.clear();
        SetProgress(static_cast<float>(curLoadCount_) / static_cast<float>(maxLoadCount_));
        AppendInfo(label + " Load Failed At " + EngineTimeText() + " sec\n");
        // The label has already left the queue, so the retry loads it directly. The groups behind
        // it wait until it succeeds.
        ReportFailure("Loading " + label + " failed!", [this, label] { LoadGroup(label); });
        return;
    }
    ++curLoadCount_;
    SetProgress(static_cast<float>(curLoadCount_) / static_cast<float>(maxLoadCount_));
    AppendInfo(label + " Load Complete At " + EngineTimeText() + " sec\n");
    LoadAssets();
}

// The skeleton data of the common character is read once here, so the first run does not pay for it.
void LoadingPage::WarmSkeletonData() {
    AssetManager& assets = AssetManager::Instance();
    if (assets.IsLoaded(AssetKey::SkeletonKey))
        assets.GetAsset<platform::TextAsset>(AssetKey::SkeletonKey, kSkeletonWarmUpAsset);
}

// Engine services and sign-in

void LoadingPage::OnEngineServiceInit(bool success, const std::string& message) {
    Log::Print("LoadingPage.OnEngineServiceInit", success, message);
    // The outcome is only logged; a failure of these services does not hold back the main scene.
    SetLoadTaskDoneAndTryToExit(LoadTask::EngineServiceInit);
}

void LoadingPage::StartSignIn() {
    Handle<LoadingPage> self(this);
    authInit_->Init(
        pushNotiManager,
        [self](const std::string& userId) {
            if (LoadingPage* page = self.Get())
                page->SendLoginPacket(userId);
        },
        [self](const std::string& reason) {
            if (LoadingPage* page = self.Get())
                page->OnSignInFailed(reason);
        });
}

void LoadingPage::OnSignInFailed(const std::string& reason) {
    ReportFailure("Sign-in failed: " + reason, [this] { StartSignIn(); });
}

// Sends no login itself: it stores the user id in ApiNetworkManager, where DummyLobbyMainPanel
// reads it for the Login request. AuthInit has to be marked done before SendDataVersionPacket,
// which checks for it.
void LoadingPage::SendLoginPacket(const std::string& userHashId) {
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    network.Initialize();
    network.SetUserHashId(userHashId);
    SetLoadTaskDoneAndTryToExit(LoadTask::AuthInit);
    SendDataVersionPacket();
}

// Data initialisation

void LoadingPage::SendDataVersionPacket() {
    // The two chains and the retry all call this, in no fixed order. The flag lets a single
    // request out until a failure is retried.
    if (!IsLoadTaskDone(LoadTask::AuthInit) || !IsLoadTaskDone(LoadTask::AssetLoading) ||
        startSendDataVersionPacket_)
        return;
    startSendDataVersionPacket_ = true;
    const int64_t id = ApiNetworkManager::Instance().SenderA().Send(
        RequestPackets::DataVersion{}, [self = Handle<LoadingPage>(this)](const ReplyPacket& reply) {
            if (LoadingPage* page = self.Get())
                page->OnDataVersionReply(reply);
        });
    // With an id of 0 no reply will come to report the problem, so it is raised here.
    if (id == 0)
        OnDataInitFailed("the data version request could not be sent");
}

void LoadingPage::OnDataVersionReply(const ReplyPacket& reply) {
    // The pointer form of dynamic_cast gives null for another reply type, which becomes a failure
    // that can be retried.
    const auto* dataVersion = dynamic_cast<const ReplyPackets::DataVersionResult*>(&reply);
    if (!dataVersion) {
        OnDataInitFailed("the reply to DataVersion is a " + std::string(reply.ClassName()));
        return;
    }
    if (IsError(dataVersion->ReplyCode)) {
        OnDataInitFailed("the server refused the data version request (" +
                         ReplyCodeText(dataVersion->ReplyCode) + ")");
        return;
    }
    const BuildTypeSettingSO* buildType = BuildSettings::BuildType();
    const DataLoadResult result = DataInitializer::FromDataVersionReply(
        ToTableBytes(*dataVersion), dataVersion->Version,
        buildType ? buildType->contentServerUrl : std::string(), platform::Paths::PersistentDataPath(),
        std::make_shared<WebByteFetcher>(),
        buildType ? buildType->tableScrambleKey : BuildTypeSettingSO::kDefaultTableScrambleKey);
    // This failure also opens the update popup, on top of the usual report, so the retry button is
    // offered as well.
    if (!result.ok) {
        WarningUpdate();
        OnDataInitFailed(result.error);
        return;
    }
    SetLoadTaskDoneAndTryToExit(LoadTask::DataInit);
}

void LoadingPage::OnDataInitFailed(const std::string& reason) {
    // The flag is cleared inside the retry and not here, so no other call sends the request before
    // the button is pressed.
    ReportFailure("Loading the game data failed: " + reason, [this] {
        startSendDataVersionPacket_ = false;
        SendDataVersionPacket();
    });
}

void LoadingPage::WarningUpdate() {
    UIManager::Instance().OpenUI<UIUpdatePopup>();
}

// View

void LoadingPage::ReportFailure(const std::string& message, std::function<void()> retry) {
    platform::EngineLog::Error("LoadingPage: " + message);
    // Several chains can fail together: the page shows the latest message, while retries_ keeps a
    // step for each.
    failureMessage_ = message;
    retries_.push_back(std::move(retry));
    // Written past SetLoadingText, so loadingText_ still holds the step that OnClickOk puts back.
    SetText(textLoading, message);
    ShowOkButton("Retry");
}

void LoadingPage::SetLoadingText(const std::string& text) {
    // Stored even while a failure is on show, so the label is up to date once the message is
    // cleared.
    loadingText_ = text;
    if (failureMessage_.empty())
        SetText(textLoading, text);
}

void LoadingPage::ShowOkButton(const std::string& caption) {
    if (!btnOk)
        return;
    // The caption is found by the child's name, "text"; without such a child the button still
    // appears, but its caption is not changed.
    if (platform::Transform* label = btnOk->transform().Find("text"))
        SetText(label->gameObject().GetComponent<platform::Text>(), caption);
    btnOk->SetActive(true);
}

void LoadingPage::AppendInfo(const std::string& line) {
    if (textInfo)
        textInfo->text += line;
}

void LoadingPage::SetProgress(float value) {
    if (loadingSlider)
        loadingSlider->SetValue(value);
}

}  // namespace tqv
