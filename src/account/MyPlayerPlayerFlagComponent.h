#pragma once
// The account's flags by record id: finished tutorials and unlocked contents, and the queue of
// contents newly unlocked by replies that the lobby has yet to announce.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "account/MyPlayerComponent.h"
#include "account/PlayerFlag.h"
#include "account/ReplyHandlerTable.h"
#include "data/TutorialType.h"
#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv {

class MyPlayerPlayerFlagComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    // The flag records of every successful reply join the account's flags.
    static void RegisterReplyHandlers(ReplyHandlerTable& table);

    // Swaps the record into the flag of the same id, or adds a new flag.
    void AddOrUpdate(const PlayerFlagDataRecord& record);
    // Each record in order; none changes nothing.
    void AddOrUpdate(const std::optional<std::vector<PlayerFlagDataRecord>>& records);
    // The flags in the order they were first added.
    const std::vector<PlayerFlag*>& Values() const { return order_; }

    // Whether the tutorial is finished: a Tutorial flag whose value is the type's member name.
    bool CheckTutorial(TutorialType tutorialType) const;

    // Contents a reply newly unlocked. The newbie weekly quest is not announced: the server is
    // asked to open it instead. Every other record is queued for the lobby.
    void AddNewPlayerFlag(const std::vector<PlayerFlagDataRecord>& records);
    bool HasNewPlayerFlag() const { return !newFlagIds_.empty(); }
    // The held flag of the smallest pending id (taken off the queue); none when nothing is pending
    // or the account does not hold that flag.
    PlayerFlag* GetNewPlayerFlag();

private:
    std::map<std::int64_t, std::unique_ptr<PlayerFlag>> items_;
    std::vector<PlayerFlag*> order_;
    std::vector<std::int64_t> newFlagIds_;
};

}  // namespace tqv
