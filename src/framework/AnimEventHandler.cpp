/*
 * Keeps one platform event per key, made on the first Register; calling or unregistering an
 * unknown key does nothing and adds no entry.
 */
#include "framework/AnimEventHandler.h"

namespace tqv {

int AnimEventHandler::Register(const std::string& key, Callback callback) {
    return eventCallback_[key].AddListener(std::move(callback));
}

void AnimEventHandler::UnRegister(const std::string& key, int callbackId) {
    auto found = eventCallback_.find(key);
    if (found != eventCallback_.end())
        found->second.RemoveListener(callbackId);
}

void AnimEventHandler::Call(const std::string& key) {
    auto found = eventCallback_.find(key);
    if (found != eventCallback_.end())
        found->second.Invoke();
}

}  // namespace tqv
