/*
 * Covers two ways of sending events: by string key through GameEventManager, with arguments, and
 * through a GameEvent object, without any. In both, a listener object registers itself when a
 * callback is added, and a raise calls listeners from the last registered to the first. The tests
 * fix that order and what happens when listeners or events go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceStateFixture.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"
#include "framework/GameEventManager.h"
#include "framework/ParamGameEventListener.h"

namespace tqv::test {
namespace {

using EventBusTest = ServiceStateFixture;

TEST_F(EventBusTest, KeyedRaiseCallsTheLastRegisteredListenerFirstWithTheArguments) {
    std::vector<std::string> calls;
    ParamGameEventListener first, second;
    first.AddGameEvent("PGE_TileSelect", [&](const GameEventArgs& args) {
        calls.push_back("first " + std::to_string(std::any_cast<int>(args.at(0))));
    });
    second.AddGameEvent("PGE_TileSelect", [&](const GameEventArgs&) { calls.push_back("second"); });

    // The 7 travels as a std::any, so the callback has to cast to exactly int; another integer
    // type would throw.
    GameEventManager::Instance().Raise("PGE_TileSelect", {7});
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first 7"}));
}

TEST_F(EventBusTest, RaisingAKeyNobodyListensToDoesNothing) {
    ParamGameEventListener listener;
    int calls = 0;
    listener.AddGameEvent("PGE_TileSelect", [&](const GameEventArgs&) { ++calls; });
    GameEventManager::Instance().Raise("PGE_Bet");
    EXPECT_EQ(calls, 0);
}

TEST_F(EventBusTest, ListenerRegisteredTwiceIsCalledTwice) {
    ParamGameEventListener listener;
    int calls = 0;
    listener.AddGameEvent("PGE_Bet", [&](const GameEventArgs&) { ++calls; });
    // AddGameEvent has already registered the listener. This adds a second entry, and one raise
    // then runs its callback twice.
    GameEventManager::Instance().RegisterListener("PGE_Bet", &listener);
    GameEventManager::Instance().Raise("PGE_Bet");
    EXPECT_EQ(calls, 2);
}

TEST_F(EventBusTest, ListenerThatUnregistersItselfWhileRaisedIsPassedAndTheRestStillRun) {
    std::vector<int> calls;
    ParamGameEventListener a, b, c;
    a.AddGameEvent("PGE_Bet", [&](const GameEventArgs&) { calls.push_back(1); });
    b.AddGameEvent("PGE_Bet", [&](const GameEventArgs&) {
        calls.push_back(2);
        // The listener leaves while the raise is under way. In a walk from last to first, a comes
        // before b in the list and keeps its place, so the first raise gives 3, 2, 1 and the
        // second 3, 1.
        b.RemoveAllGameEvent();
    });
    c.AddGameEvent("PGE_Bet", [&](const GameEventArgs&) { calls.push_back(3); });

    GameEventManager::Instance().Raise("PGE_Bet");
    GameEventManager::Instance().Raise("PGE_Bet");
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1, 3, 1}));
}

TEST_F(EventBusTest, ListenerGoneOutOfScopeIsNoLongerCalled) {
    int calls = 0;
    {
        ParamGameEventListener listener;
        listener.AddGameEvent("PGE_Bet", [&](const GameEventArgs&) { ++calls; });
        // With two entries for one listener, leaving the scope has to remove both; one left behind
        // would point to a destroyed object.
        GameEventManager::Instance().RegisterListener("PGE_Bet", &listener);
    }
    GameEventManager::Instance().Raise("PGE_Bet");
    EXPECT_EQ(calls, 0);
}

TEST_F(EventBusTest, EventAssetCallsListenersLastFirstAndCallbacksInOrder) {
    auto gameEvent = std::make_shared<GameEvent>("OnBossDead");
    std::vector<std::string> calls;
    GameEventListener first, second;
    first.AddGameEvent(gameEvent.get(), [&] { calls.push_back("first a"); });
    // Listeners run last first, but the callbacks inside one listener run in the order they were
    // added.
    first.AddGameEvent(gameEvent.get(), [&] { calls.push_back("first b"); });
    second.AddGameEvent(gameEvent.get(), [&] { calls.push_back("second"); });

    gameEvent->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first a", "first b"}));
}

TEST_F(EventBusTest, RemovedEventStaysDeafUntilRemoveAll) {
    auto gameEvent = std::make_shared<GameEvent>("OnBossDead");
    GameEventListener listener;
    int calls = 0;
    const int id = listener.AddGameEvent(gameEvent.get(), [&] { ++calls; });
    listener.RemoveGameEvent(gameEvent.get(), id);
    // Removing the event by id mutes it for this listener, so even a callback added afterwards
    // does not run. RemoveAllGameEvent lifts that and drops the old callbacks too, which is why
    // the later raise counts 1 and not 2.
    listener.AddGameEvent(gameEvent.get(), [&] { ++calls; });
    gameEvent->Raise();
    EXPECT_EQ(calls, 0);

    listener.RemoveAllGameEvent();
    listener.AddGameEvent(gameEvent.get(), [&] { ++calls; });
    gameEvent->Raise();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, ListenerOutlivingItsEventAssetIsSafe) {
    GameEventListener listener;
    {
        auto gameEvent = std::make_shared<GameEvent>("Short");
        listener.AddGameEvent(gameEvent.get(), [] {});
    }
    // The event is already destroyed here, so the listener must not reach into it while clearing
    // its list.
    listener.RemoveAllGameEvent();
    SUCCEED();
}

}  // namespace
}  // namespace tqv::test
