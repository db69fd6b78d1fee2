#pragma once
// Everything before the first frame: the options that change the game's environment (data folder,
// seed, server address), the local services, the reply handler, the content registrations, and
// the first scene.
#include "app/AppOptions.h"

namespace tqv::app {

class ClientSetup {
public:
    static void Prepare(const AppOptions& options);
};

}  // namespace tqv::app
