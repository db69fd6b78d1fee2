#pragma once
// The one way developer commands leave the client: on SenderA without a callback, and only in a
// build whose cheats are on. Otherwise the command is logged and dropped.
#include <concepts>
#include <cstdint>
#include <string>

#include "framework/GameSettings.h"
#include "network/ApiNetworkManager.h"
#include "packets/PacketClassName.h"
#include "packets/RequestPacket.h"
#include "platform/EngineLog.h"

namespace tqv {

class CheatSender {
public:
    // The request's id, or 0 when it was dropped or the sender refused it.
    template <class Cheat>
    requires std::derived_from<Cheat, RequestPacket>
    static std::int64_t Send(Cheat packet) {
        if (!GameSettings::ActiveCheat) {
            platform::EngineLog::Warning(std::string(PacketClassName<Cheat>()) + " DROPPED: CHEATS ARE OFF");
            return 0;
        }
        return ApiNetworkManager::Instance().SenderA().Send(std::move(packet));
    }

    // The energy popup's cheat button: asks the server to set the energy to 100.
    static std::int64_t SendEnergyCheat();

    static constexpr int kEnergyCheatAmount = 100;
};

}  // namespace tqv
