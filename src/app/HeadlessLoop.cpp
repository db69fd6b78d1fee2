/*
 * Steps the engine before asking the session, so at least one frame always runs.
 */
#include "app/HeadlessLoop.h"

#include "platform/Engine.h"

namespace tqv::app {

int HeadlessLoop::Run(StartupSession& session) {
    do {
        platform::Engine::Step(kFrameSeconds);
    } while (session.AfterFrame());
    return session.ExitCode();
}

}  // namespace tqv::app
