/*
 * Prepares the process for its first frame and settles its requests after the last one. The
 * constructor works in a fixed order: environment options first, then the services and handlers,
 * then the content registrations, and the first scene at the end, as it is looked up among the
 * registered ones.
 */
#include "app/ClientSetup.h"

#include <chrono>
#include <string>
#include <thread>

#include "account/ReplyPacketHandler.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/GameSettings.h"
#include "framework/LocalizeManager.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "sandbox/SandboxContent.h"
#include "screens/GameContent.h"
#include "screens/ScreenContent.h"
#include "startup/DummyLobbyMainPanel.h"
#include "startup/StartupContent.h"
#include "startup/StartupScenes.h"

namespace tqv::app {

ClientSetup::ClientSetup(const AppOptions& options) {
    if (!options.dataDir.empty())
        platform::Paths::SetPersistentDataPath(options.dataDir);
    if (options.seed)
        platform::Random::Engine().Seed(*options.seed);
    LocalizeManager::Instance().SetLanguage(options.language == "KR" ? TextLanguage::Korean
                                                                     : TextLanguage::English);
    // The "BuiltIn" group has not loaded yet, so every build-type setting read carries it.
    if (!options.server.empty())
        BuildTypeSettingSO::SetAddressOverride(options.server, options.server);
    // The client is shared with http_, so Finish can count and close the exchanges that the game
    // started through it.
    platform::HttpClient::Set(http_);
    platform::Services::InstallLocal();
    ReplyPacketHandler::Install();
    GameSettings::AutoPlay = options.autoplay;
    RegisterStartupContent();
    RegisterGameContent();
    RegisterSandboxContent();
    DummyLobbyMainPanel::SetLobbyOpener(&OpenSinglePlayLobby);
    // An unregistered name loads nothing; the caller learns the reason from SceneError.
    if (options.scene.empty())
        platform::SceneManager::LoadSceneAsync(StartupScenes::kLoadingScene);
    else if (SceneError(options).empty())
        platform::SceneManager::LoadSceneAsync(options.scene);
}

// Looks the name up among the registered scenes, so it gives a useful answer only after the
// constructor has run.
std::string ClientSetup::SceneError(const AppOptions& options) {
    if (options.scene.empty() || platform::SceneManager::IsRegistered(options.scene))
        return {};
    std::string known;
    for (const std::string& name : platform::SceneManager::RegisteredNames())
        known += (known.empty() ? "" : ", ") + name;
    return "unknown scene '" + options.scene + "'; known scenes: " + known;
}

int ClientSetup::Finish(int exitCode, std::ostream& err) {
    // A request sent on the last frames (the lobby's after a run) gets a moment to be answered.
    const auto giveUpAt = std::chrono::steady_clock::now() + kLastRequestsGrace;
    // Looks every 10 ms and leaves as soon as nothing is in flight, so the full two seconds pass
    // only when a request hangs.
    while (http_->InFlight() > 0 && std::chrono::steady_clock::now() < giveUpAt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int ended = http_->Close();
    if (ended == 0)
        return exitCode;
    err << "tqv: the run ended with " << ended << (ended == 1 ? " request" : " requests")
        << " still waiting for the server\n";
    // Unanswered requests turn a 0 into 1, but an exit code that already reports a failure is
    // kept.
    return exitCode == 0 ? 1 : exitCode;
}

}  // namespace tqv::app
