/*
 * Settles on one result for the start-up from two sources: the state polled by Update after each
 * frame, and the network events that reach the listeners in between. Both go through Decide, which
 * keeps the first result and ignores later ones. The listeners are attached by the first Update
 * that finds a network manager, so updates have to begin before the login is sent.
 */
#include "app/StartupOutcome.h"

#include "account/MyPlayer.h"
#include "network/ApiNetworkManager.h"
#include "packets/PacketClassName.h"
#include "packets/ReplyCode.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/RequestPackets/Login.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/UiDriver.h"
#include "startup/LoadingManager.h"
#include "startup/LoadingPage.h"

namespace tqv::app {

// The listeners capture this object, so they must not outlive it on the network manager. If no
// manager was attached, there is nothing to remove.
StartupOutcome::~StartupOutcome() {
    if (ApiNetworkManager* network = network_.Get()) {
        network->OnSending.RemoveListener(sendingListener_);
        network->OnReceived.RemoveListener(receivedListener_);
        network->OnTimeout.RemoveListener(timeoutListener_);
    }
}

void StartupOutcome::Update() {
    ListenToNetwork();
    if (state_ != State::Running)
        return;
    if (MyPlayer::Exists() && MyPlayer::Instance().IsLogin()) {
        Decide(State::Succeeded, "logged in");
        return;
    }
    // Remembered because the warning may already be hidden on the frame that sees the quit
    // request. A quit with no warning before it decides nothing here.
    if (warning_.IsVisible())
        warningSeen_ = true;
    if (platform::Engine::QuitRequested() && warningSeen_) {
        Decide(State::Failed,
               "the game closed after the warning: " + platform::UiDriver::GetText("UIWarning/textMsg"));
        return;
    }
    if (const auto* manager = loadingManager_.Component<LoadingManager>();
        manager && !manager->FailureMessage().empty()) {
        Decide(State::Failed, manager->FailureMessage());
        return;
    }
    // With a player present, a failed step can be retried, so it leaves the outcome open.
    if (const auto* page = loadingPage_.Component<LoadingPage>();
        page && pageFailuresAreFinal_ && !page->FailureMessage().empty())
        Decide(State::Failed, page->FailureMessage());
}

void StartupOutcome::ListenToNetwork() {
    // The held handle keeps the listeners from being added again on each frame.
    if (network_ || !ApiNetworkManager::Exists())
        return;
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    network_ = platform::Handle<ApiNetworkManager>(&network);
    sendingListener_ =
        network.OnSending.AddListener([this](std::int64_t requestId, const RequestPacket& request) {
            // A login sent again replaces the id, so the class check in OnReply applies to the
            // latest login only.
            if (request.Name() == PacketClassName<RequestPackets::Login>())
                loginId_ = requestId;
        });
    receivedListener_ = network.OnReceived.AddListener(
        [this](std::int64_t requestId, const ReplyPacket& reply) { OnReply(requestId, reply); });
    timeoutListener_ = network.OnTimeout.AddListener([this](const RequestPacket& request) {
        Decide(State::Failed, "the server did not answer " + std::string(request.Name()) + " in time");
    });
}

// A login offering two accounts is no failure: the player's choice sends the login again. A login
// answered with another class leaves nothing to go on with: the game closes after the warning.
void StartupOutcome::OnReply(std::int64_t requestId, const ReplyPacket& reply) {
    const bool isLoginResult = reply.ClassName() == PacketClassName<ReplyPackets::LoginResult>();
    // A loginId_ of 0 means no login has been seen, and replies to other requests may be of any
    // class.
    if (loginId_ != 0 && requestId == loginId_ && !isLoginResult) {
        const std::string message = "the reply to Login is a " + std::string(reply.ClassName());
        // Decided before the close is asked for, so this message stands and not the one Update
        // would build from the warning.
        Decide(State::Failed, message);
        ApiNetworkManager::CloseApplicationWithPopUp(message);
        return;
    }
    if (isLoginResult && IsError(reply.ReplyCode))
        Decide(State::Failed, "the login was refused: " + ReplyCodeText(reply.ReplyCode));
}

// The first decision wins: a timeout reported after a successful login changes neither state nor
// message.
void StartupOutcome::Decide(State state, std::string message) {
    if (state_ != State::Running)
        return;
    state_ = state;
    message_ = std::move(message);
}

}  // namespace tqv::app
