#pragma once
// Decides how the start-up ended: succeeded once the login has gone through (the account is logged
// in, after the terms when they had to be agreed); failed when no loading page could be shown, the
// login was refused or answered with another reply class, a request timed out, the game quit after
// a warning, or (when page failures are final) a loading-page step failed. A login answered with
// another reply class also shows its message on the warning, after which the game closes.
#include <cstdint>
#include <string>

#include "packets/ReplyPacket.h"
#include "platform/FoundByPath.h"
#include "platform/Object.h"

namespace tqv {
class ApiNetworkManager;
}  // namespace tqv

namespace tqv::app {

class StartupOutcome {
public:
    enum class State { Running, Succeeded, Failed };

    // pageFailuresAreFinal: nobody is there to press the page's retry button.
    explicit StartupOutcome(bool pageFailuresAreFinal) : pageFailuresAreFinal_(pageFailuresAreFinal) {}
    ~StartupOutcome();
    StartupOutcome(const StartupOutcome&) = delete;
    StartupOutcome& operator=(const StartupOutcome&) = delete;

    // After every frame; a decided outcome stays.
    void Update();
    State Current() const { return state_; }
    const std::string& Message() const { return message_; }

private:
    void ListenToNetwork();
    void OnReply(std::int64_t requestId, const ReplyPacket& reply);
    void Decide(State state, std::string message);

    bool pageFailuresAreFinal_;
    State state_ = State::Running;
    std::string message_;
    bool warningSeen_ = false;
    platform::FoundByPath warning_{"UIWarning"};
    platform::FoundByPath loadingManager_{"LoadingManager"};
    platform::FoundByPath loadingPage_{"LoadingPage"};
    platform::Handle<ApiNetworkManager> network_;
    int sendingListener_ = 0;
    int receivedListener_ = 0;
    int timeoutListener_ = 0;
    // The id of the last login sent; the account choice sends it again.
    std::int64_t loginId_ = 0;
};

}  // namespace tqv::app
