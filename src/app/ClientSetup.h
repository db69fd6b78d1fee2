#pragma once
// Everything before the first frame: the options that change the game's environment (data folder,
// seed, server address), the libcurl client, the local services, the reply handler, the content
// registrations, and the first scene; and the end of the run's exchanges after the last frame.
#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "app/AppOptions.h"
#include "platform/Http.h"

namespace tqv::app {

class ClientSetup {
public:
    // With --scene, that scene is the first one when it is registered.
    explicit ClientSetup(const AppOptions& options);

    // Why --scene cannot be opened (it names no registered scene, listing those that are); empty
    // when it can, or when none was asked for.
    static std::string SceneError(const AppOptions& options);

    // Seconds the exchanges still running after the last frame get to finish.
    static constexpr std::chrono::seconds kLastRequestsGrace{2};

    // After the last frame and its grace: ends the exchanges still waiting for the server, so that
    // no worker keeps the process alive. A run that had to end one fails (said on err); else exitCode.
    int Finish(int exitCode, std::ostream& err);

private:
    std::shared_ptr<platform::CurlHttpClient> http_ = std::make_shared<platform::CurlHttpClient>();
};

}  // namespace tqv::app
