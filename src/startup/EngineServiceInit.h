#pragma once
// Starts the engine's online services for the loading page and reports the outcome to its
// listeners: (true, "") on success, (false, error text) otherwise.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tqv {

class EngineServiceInit : public platform::Component {
public:
    using Listener = std::function<void(bool success, const std::string& message)>;

    std::string environment = "production";

    void AddInitializedListener(Listener listener);
    void Start() override;

private:
    void OnInitialized(bool success, const std::string& error);

    platform::Event<bool, const std::string&> onInitialized_;
};

}  // namespace tqv
