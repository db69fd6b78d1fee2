/*
 * Checks the gate in front of the network senders that holds back a second request of a class
 * until the first is answered, and that tracks which requests are awaited. Replies are fed in by
 * hand through Receive, and the ids follow the order in which requests reach the senders, so the
 * order of the sends decides the numbers used.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NetworkFixture.h"
#include "network/ApiNetworkAssistManager.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"

namespace tqv::test {
namespace {

using RequestPackets::GameStart;
using RequestPackets::Login;
using RequestPackets::Ping;

class ApiNetworkAssistManagerTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        assist_ = std::make_unique<ApiNetworkAssistManager>(StartNetwork());
    }
    void TearDown() override {
        // Destroyed before the base fixture tears down the network it was built on.
        assist_.reset();
        NetworkFixture::TearDown();
    }

    std::unique_ptr<ApiNetworkAssistManager> assist_;
    // Serves as the answer to pings as well, since Receive finds the request by its id.
    const ReplyPackets::GameStartResult reply_;
};

TEST_F(ApiNetworkAssistManagerTest, ASecondRequestOfAClassWaitsUntilTheFirstIsReceived) {
    auto first = std::make_shared<GameStart>();
    EXPECT_TRUE(assist_->Send(first));
    EXPECT_TRUE(assist_->Contains(first));
    EXPECT_FALSE(assist_->Contains(std::make_shared<GameStart>())) << "only that very packet";
    EXPECT_FALSE(assist_->Send(std::make_shared<GameStart>()));
    EXPECT_FALSE(assist_->Send2(std::make_shared<GameStart>()));
    EXPECT_TRUE(assist_->Send2(std::make_shared<Ping>())) << "another class goes";

    // The first GameStart holds id 1. The refused sends in between leave it waiting.
    EXPECT_TRUE(assist_->Receive(1, reply_));
    EXPECT_FALSE(assist_->Contains(first));
    EXPECT_TRUE(assist_->Send(std::make_shared<GameStart>()));
}

TEST_F(ApiNetworkAssistManagerTest, AnAwaitedRequestThatTheSenderRefusedWaitsUntilClear) {
    // Sent past the assist manager, this Login takes id 1 and makes the sender refuse the next
    // one.
    ApiNetworkManager::Instance().SenderA().Send(Login{});
    EXPECT_TRUE(assist_->SendAndWait(std::make_shared<Login>())) << "refused by the sender: id 0";
    EXPECT_TRUE(assist_->ResponseWaiting());
    EXPECT_FALSE(assist_->Receive(1, reply_)) << "id 1 is the sender's own request";
    EXPECT_TRUE(assist_->ResponseWaiting());
    assist_->Clear();
    EXPECT_FALSE(assist_->ResponseWaiting());
}

TEST_F(ApiNetworkAssistManagerTest, ReceivingEndsTheWaitAndAnUnknownIdChangesNothing) {
    EXPECT_TRUE(assist_->SendAndWait(std::make_shared<GameStart>()));
    EXPECT_TRUE(assist_->SendAndWait2(std::make_shared<Ping>()));
    EXPECT_FALSE(assist_->Receive(99, reply_));
    EXPECT_TRUE(assist_->Receive(1, reply_));
    EXPECT_TRUE(assist_->ResponseWaiting()) << "the ping is still awaited";
    EXPECT_TRUE(assist_->Receive(2, reply_));
    EXPECT_FALSE(assist_->ResponseWaiting());
    // Id 2 was used up by the earlier Receive, so a repeated reply finds nothing.
    EXPECT_FALSE(assist_->Receive(2, reply_));
}

}  // namespace
}  // namespace tqv::test
