#pragma once
// The account's flags by record id: finished tutorials and unlocked contents, the queue of
// contents newly unlocked by replies that the lobby has yet to announce, and the tutorials
// waiting to be started.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "account/MyPlayerComponent.h"
#include "account/PlayerFlag.h"
#include "account/ReplyHandlerTable.h"
#include "data/ContentType.h"
#include "data/TutorialType.h"
#include "framework/PriorityQueue.h"
#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv {

class MyPlayerPlayerFlagComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    // The flag records of every successful reply join the account's flags.
    static void RegisterReplyHandlers(ReplyHandlerTable& table);

    // Swaps the record into the flag of the same id, or adds a new flag.
    void AddOrUpdate(const PlayerFlagDataRecord& record);
    // Each record in order, then the listeners run (an empty list too); none changes nothing and
    // runs no listener.
    void AddOrUpdate(const std::optional<std::vector<PlayerFlagDataRecord>>& records);
    // The flags in the order they were first added.
    const std::vector<PlayerFlag*>& Values() const { return order_; }

    // Whether the tutorial is finished: a Tutorial flag whose value is the type's member name.
    bool CheckTutorial(TutorialType tutorialType) const;
    // Whether the content is unlocked: a ContentUnlock flag whose value is the type's member name.
    bool CheckContentUnlock(ContentType contentType) const;

    // Tutorials waiting to be started, smallest type first; a type may wait more than once.
    void AddTuto(TutorialType tutorialType) { queueTuto_.Add(tutorialType); }
    bool HasTuto() const { return queueTuto_.Count() > 0; }
    // Takes the smallest waiting type; None when nothing waits.
    TutorialType GetTuto() { return queueTuto_.Pop(); }

    // Queues the record's content for the lobby.
    void AddNewPlayerFlag(const PlayerFlagDataRecord& record) { newFlagIds_.push_back(record.Id); }
    // Contents a reply newly unlocked. The newbie weekly quest is not announced: the server is
    // asked to open it instead. Every other record is queued for the lobby; none changes nothing.
    void AddNewPlayerFlag(const std::optional<std::vector<PlayerFlagDataRecord>>& records);
    bool HasNewPlayerFlag() const { return !newFlagIds_.empty(); }
    // The held flag of the smallest pending id (taken off the queue); none when nothing is pending
    // or the account does not hold that flag.
    PlayerFlag* GetNewPlayerFlag();

    // Run after each applied list of flags, until cleared.
    void RegisterListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void ClearListener() { listeners_.clear(); }

private:
    std::map<std::int64_t, std::unique_ptr<PlayerFlag>> items_;
    std::vector<PlayerFlag*> order_;
    std::vector<std::int64_t> newFlagIds_;
    PriorityQueue<TutorialType> queueTuto_{PRIORITY_SORT_TYPE::ASCENDING};
    std::vector<std::function<void()>> listeners_;
};

}  // namespace tqv
