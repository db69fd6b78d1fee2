#pragma once
// Applies every reply the network manager receives, before the request's callback runs: the
// record sets any reply may carry, then the reply's own handler (found by the reply's class name
// without namespace), then the failure popup and the new-content check. Handlers are named Handle
// followed by the reply class; each checks the reply's class, does nothing unless the reply code is
// Success, then applies the reply to the account and the screens.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/PlayerFlag.h"
#include "network/ReplyDispatcher.h"
#include "packets/PacketClassName.h"
#include "packets/ReplyPacket.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "platform/EngineLog.h"

namespace tqv {

class ReplyPacketHandler : public ReplyDispatcher {
public:
    using Handler = std::function<void(const ReplyPacket&)>;

    ReplyPacketHandler();

    // Makes the network manager create this handler as its dispatcher; call before its Initialize.
    static void Install();

    void Invoke(ReplyPacket& packet) override;

    void HandlePlayerFlag(const ReplyPacket& packet);

    void HandleDataVersionResult(const ReplyPacket& packet);
    void HandleLoginResult(const ReplyPacket& packet);
    // The second half of the login, once the terms are agreed (at once, or after the terms reply).
    void HandleLoginResultAfterAgreeTerms(const ReplyPackets::LoginResult& result);
    void HandleAgreeTermsResult(const ReplyPacket& packet);
    void HandleTokenResult(const ReplyPacket& packet);
    void HandlePingResult(const ReplyPacket& packet);

private:
    using ContentUnlockSnapshot = std::optional<std::vector<const PlayerFlag*>>;

    // The reply as the handler's class, or none after the " IS NOT " error line.
    template <class Reply>
    static const Reply* As(const ReplyPacket& packet) {
        const auto* reply = dynamic_cast<const Reply*>(&packet);
        if (!reply)
            platform::EngineLog::Error(std::string(packet.ClassName()) + " IS NOT " +
                                       std::string(PacketClassName<Reply>()));
        return reply;
    }

    void Add(std::string key, void (ReplyPacketHandler::*handler)(const ReplyPacket&));
    static ContentUnlockSnapshot TakeContentUnlockSnapshot();
    static void ShowFailure(const ReplyPacket& packet);
    static void CheckNewContents(const ReplyPacket& packet, const ContentUnlockSnapshot& snapshot);

    static void OfferAccountChoice();
    void AskForTerms(const ReplyPackets::LoginResult& result);
    static void EnterGame();

    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace tqv
