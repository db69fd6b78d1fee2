/*
 * Gathers the event keys as compile-time strings, so that the code raising an event and the code
 * listening for it name the same constant. GameEventManager compares keys by content, not by
 * address, and ignores a raise whose key has no listeners, so a mistyped literal would fail
 * silently where a mistyped member name fails to compile.
 */
#pragma once
// Keys of the keyed game events; each key equals its member name.
namespace tqv {

// Holds no state and needs no instance. Static constexpr members are implicitly inline, so the
// header can be included from several sources without duplicate definitions.
struct GameEventPath {
    static constexpr const char* GE_ModifyPlayerRank = "GE_ModifyPlayerRank";
    static constexpr const char* GE_ResultPlayerRank = "GE_ResultPlayerRank";
    static constexpr const char* GE_PlayerRespawn = "GE_PlayerRespawn";
    static constexpr const char* GE_ModifyPlayerHp = "GE_ModifyPlayerHp";
    static constexpr const char* GE_ActiveChatInput = "GE_ActiveChatInput";
    static constexpr const char* GE_SendMessage = "GE_SendMessage";
    static constexpr const char* GE_RejoinRoom = "GE_RejoinRoom";
    static constexpr const char* GE_LeftRoom = "GE_LeftRoom";
    static constexpr const char* GE_SwitchedMaster = "GE_SwitchedMaster";

    // Raised by the tile map view.
    static constexpr const char* PGE_TileSelect = "PGE_TileSelect";
    static constexpr const char* PGE_TileCamMove = "PGE_TileCamMove";
    static constexpr const char* PGE_GenerateTile = "PGE_GenerateTile";
    static constexpr const char* PGE_OnClickTileBanner = "PGE_OnClickTileBanner";

    static constexpr const char* PGE_ModifyGrabbableCount = "PGE_ModifyGrabbableCount";
    static constexpr const char* PGE_GenerateMonster = "PGE_GenerateMonster";
    static constexpr const char* PGE_ModifyMonsterHp = "PGE_ModifyMonsterHp";
    static constexpr const char* PGE_PlayerBeGiant = "PGE_PlayerBeGiant";
    static constexpr const char* PGE_JoystickDrag = "PGE_JoystickDrag";
    static constexpr const char* PGE_PlayerKilled = "PGE_PlayerKilled";
    static constexpr const char* PGE_Bet = "PGE_Bet";
};

}  // namespace tqv
