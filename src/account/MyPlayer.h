#pragma once
// The signed-in account: the client's copy of what the server holds, filled by the login reply and
// kept current by later replies. Parts of the account live in components created once by
// Initialize; the login's records that no component wraps yet are held as the server sent them.
#include <functional>
#include <memory>

#include "account/MyPlayerPlayerFlagComponent.h"
#include "framework/MBSingletonBase.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/records/PlayerSpec.h"

namespace tqv {

class MyPlayer : public MBSingletonBase<MyPlayer> {
public:
    // Creates the components; later calls do nothing, so a second login fills the same ones.
    void Initialize() override;

    // None before Initialize.
    MyPlayerPlayerFlagComponent* PlayerFlag() const { return playerFlag_.get(); }

    // Keeps the account's spec and records from the login. The kept spec holds neither the access
    // token nor the device hash: the network manager owns those, and a copy here would go stale.
    void HandleLoginResult(const ReplyPackets::LoginResult& loginResult);
    // The PlayerSpec counters, patrol, daily info and, when sent, the daily shop from a ping.
    void HandlePingResult(const ReplyPackets::PingResult& pingResult);
    // None until the first login.
    const PlayerSpec* Spec() const;
    // The login's records as last sent and refreshed since.
    const ReplyPackets::LoginResult& LoginRecords() const { return loginRecords_; }

    // The terms popup, which runs the action once the player confirms.
    void OpenPrivacyUI(std::function<void()> callback);

    bool IsLogin() const { return isLogin_; }
    void SetLogin(bool login) { isLogin_ = login; }

private:
    std::unique_ptr<MyPlayerPlayerFlagComponent> playerFlag_;
    ReplyPackets::LoginResult loginRecords_;
    bool isLogin_ = false;
};

}  // namespace tqv
