#pragma once
// The page of the first scene. It runs four load tasks side by side and counts each one done:
//   AssetLoading      the "Download" group when the player confirms its size, then six further
//                     groups one at a time, with the progress bar;
//   EngineServiceInit the engine's online services (done also when they fail);
//   AuthInit          the platform sign-in chain, which gives the user id for the login;
//   DataInit          the tables of the data-version reply; the request goes out once both
//                     AssetLoading and AuthInit are done, whichever finishes second.
// When the fourth distinct task is done the main scene "TQVMainScene" is loaded.
//
// A step that fails (download size or download, an asset group, the sign-in, the data-version
// reply) is shown on the page and logged, and btnOk comes back as a retry button that runs the
// failed step again.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace tqv {

class PlatformAuthInit;
class PushNotiManager;
struct ReplyPacket;

class LoadingPage : public platform::Component {
public:
    enum class LoadTask { AssetLoading = 0, EngineServiceInit = 1, AuthInit = 2, DataInit = 3, Count = 4 };

    static constexpr const char* kLoadingCompleteText = "Loading Complete!";

    // Set in the template.
    platform::GameObject* btnOk = nullptr;
    platform::Text* environment = nullptr;
    platform::Slider* loadingSlider = nullptr;
    platform::Text* textInfo = nullptr;
    platform::Text* textLoading = nullptr;
    platform::Text* textVersion = nullptr;
    float dummyLoadingTime = 5;
    // Set by the scene that creates the page; handed to the sign-in chain.
    PushNotiManager* pushNotiManager = nullptr;

    void Start() override;
    void Update() override;

    void SetLoadTaskDone(LoadTask task);
    void SetLoadTaskDoneAndTryToExit(LoadTask task);
    bool IsLoadTaskAllDone() const;
    bool IsLoadTaskDone(LoadTask task) const;

    // The sign-in chain's callback: keeps the user id for the login and marks AuthInit done.
    void SendLoginPacket(const std::string& userHashId);
    void SendDataVersionPacket();
    void OnEngineServiceInit(bool success, const std::string& message);
    // btnOk: runs every failed step again and confirms a pending download.
    void OnClickOk();
    void WarningUpdate();
    void LoadData();
    void LoadAssets();
    static std::string LoadTaskName(LoadTask task);

    bool StartSendDataVersionPacket() const { return startSendDataVersionPacket_; }
    // What went wrong while the page waits for a retry; empty otherwise.
    const std::string& FailureMessage() const { return failureMessage_; }
    const std::string& CurAssetKey() const { return curAssetKey_; }
    int CurLoadCount() const { return curLoadCount_; }
    int MaxLoadCount() const { return maxLoadCount_; }

private:
    void ResetView();
    void StartDownloadCheck();
    void StartDownload();
    platform::Routine CheckDownloadSize();
    platform::Routine DownloadAssets();
    void LoadGroup(const std::string& label);
    void OnGroupLoaded(const std::string& label, bool success);
    void WarmSkeletonData();
    void StartSignIn();
    void OnSignInFailed(const std::string& reason);
    void OnDataVersionReply(const ReplyPacket& reply);
    void OnDataInitFailed(const std::string& reason);
    // Shows the failure on the page and btnOk as the button that runs retry; one press runs every
    // pending retry (and confirms a pending download).
    void ReportFailure(const std::string& message, std::function<void()> retry);
    // The current step; a failure's message stays in its place until the retry.
    void SetLoadingText(const std::string& text);
    void ShowOkButton(const std::string& caption);
    void AppendInfo(const std::string& line);
    void SetProgress(float value);

    bool startSendDataVersionPacket_ = false;
    std::set<LoadTask> loadTasks_;
    bool mainSceneRequested_ = false;
    std::string curAssetKey_;
    float curDummyLoadingTime_ = 0;
    int curLoadCount_ = 0;
    int maxLoadCount_ = 0;
    std::deque<std::string> loadAssetKeyQueue_;
    PlatformAuthInit* authInit_ = nullptr;
    bool downloadConfirmPending_ = false;
    std::string loadingText_;
    std::string failureMessage_;
    std::vector<std::function<void()>> retries_;
};

}  // namespace tqv
