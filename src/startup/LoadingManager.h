#pragma once
// The first scene's start-up: reports the launch, starts the social SDK, sets the frame rate,
// loads the "BuiltIn" group and puts the loading page from it under the canvas.
#include <string>

#include "platform/Component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class PushNotiManager;

class LoadingManager : public platform::Component {
public:
    static constexpr const char* kLoadingPageAsset = "LoadingPage";

    // Set in the scene.
    platform::Transform* canvas = nullptr;
    // Handed to the loading page, which starts push messaging through it.
    PushNotiManager* pushNotiManager = nullptr;

    void Start() override;
    void Init();

    // Why no loading page could be shown; empty otherwise.
    const std::string& FailureMessage() const { return failureMessage_; }

private:
    void OnBuiltInLoaded(bool success);
    void Fail(const std::string& message);

    std::string failureMessage_;
};

}  // namespace tqv
