/*
 * Start asks the installed online services to initialize, and the outcome goes through
 * OnInitialized to the log and the listeners. With no services installed, the failure is reported
 * within Start itself, so a listener must be added before Start runs to hear it.
 */
#include "startup/EngineServiceInit.h"

#include "framework/Log.h"
#include "platform/EngineLog.h"
#include "platform/Object.h"
#include "platform/Services.h"

namespace tqv {

void EngineServiceInit::AddInitializedListener(Listener listener) {
    onInitialized_.AddListener(std::move(listener));
}

void EngineServiceInit::Start() {
    Log::Print("EngineServiceInit: initializing the online services (" + environment + ")");
    platform::EngineOnlineServices* services = platform::Services::Current().engineServices.get();
    if (!services) {
        OnInitialized(false, "no engine online services are installed");
        return;
    }
    // The callback may arrive after this component is gone, so it holds a Handle instead of this
    // and drops the result when Get returns null.
    services->Initialize(environment,
                         [self = platform::Handle<EngineServiceInit>(this)](bool ok, std::string error) {
                             if (EngineServiceInit* live = self.Get())
                                 live->OnInitialized(ok, error);
                         });
}

void EngineServiceInit::OnInitialized(bool success, const std::string& error) {
    if (success) {
        Log::Print("EngineServiceInit: the online services are initialized");
        onInitialized_.Invoke(true, "");
        return;
    }
    platform::EngineLog::Warning("EngineServiceInit: the online services failed to initialize: " + error);
    onInitialized_.Invoke(false, error);
}

}  // namespace tqv
