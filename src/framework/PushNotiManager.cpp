/*
 * Gives the push service, if there is one, two callbacks that log, and keeps a root object alive
 * across scene loads.
 */
#include "framework/PushNotiManager.h"

#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

namespace tqv {

void PushNotiManager::Init() {
    if (platform::PushMessaging* push = platform::Services::Current().push.get()) {
        push->Initialize([](const std::string&) { Log::Print("Received Registration Token"); },
                         [](const platform::PushMessage& message) {
                             Log::Print("Received a new message from: " + message.from);
                         });
    } else {
        Log::Error("[Push] : no push messaging service");
    }
    // Reached without a service too; an object with a parent is left unmarked.
    if (!transform().Parent())
        platform::DontDestroyOnLoad(&gameObject());
}

}  // namespace tqv
