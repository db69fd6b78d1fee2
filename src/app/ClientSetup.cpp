#include "app/ClientSetup.h"

#include "account/ReplyPacketHandler.h"
#include "framework/BuildTypeSettingSO.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "startup/StartupContent.h"
#include "startup/StartupScenes.h"

namespace tqv::app {

void ClientSetup::Prepare(const AppOptions& options) {
    if (!options.dataDir.empty())
        platform::Paths::SetPersistentDataPath(options.dataDir);
    if (options.seed)
        platform::Random::Engine().Seed(*options.seed);
    // The "BuiltIn" group has not loaded yet, so every build-type setting read carries it.
    if (!options.server.empty())
        BuildTypeSettingSO::SetAddressOverride(options.server, options.server);
    platform::Services::InstallLocal();
    ReplyPacketHandler::Install();
    RegisterStartupContent();
    platform::SceneManager::LoadSceneAsync(StartupScenes::kLoadingScene);
}

}  // namespace tqv::app
