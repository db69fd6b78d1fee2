/*
 * Holds one shared host through a handle and replaces it when the component behind it is gone.
 */
#include "framework/RoutineHost.h"

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace tqv {

namespace {

platform::Handle<RoutineHost>& SharedHandle() {
    static platform::Handle<RoutineHost> host;
    return host;
}

}  // namespace

RoutineHost& RoutineHost::Shared() {
    auto& host = SharedHandle();
    if (RoutineHost* alive = host.Get())
        return *alive;
    platform::GameObject* object = platform::GameObject::Create("RoutineHost");
    platform::DontDestroyOnLoad(object);
    host = platform::Handle<RoutineHost>(object->AddComponent<RoutineHost>());
    return *host;
}

void RoutineHost::StopShared(const platform::RoutineHandle& handle) {
    // Reads the handle directly, because going through Shared would create a host just to stop
    // nothing on it.
    if (RoutineHost* alive = SharedHandle().Get())
        alive->StopRoutine(handle);
}

}  // namespace tqv
