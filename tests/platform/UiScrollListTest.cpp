#include <gtest/gtest.h>

#include <set>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace platform {
namespace {

class UiScrollListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        list_ = GameObject::Create("mailList")->AddComponent<ScrollList>();
        list_->Setup(
            [this](Transform& content) {
                ++built_;
                GameObject* row = GameObject::Create("UIMailSlot", &content);
                row->AddComponent<Text>();
                return row;
            },
            [this](GameObject& row, int index) {
                row.GetComponent<Text>()->text = "mail " + std::to_string(index);
                bound_.push_back(index);
            },
            120, 5);
    }
    void TearDown() override { Engine::Reset(); }

    std::set<GameObject*> RowObjects() const {
        std::set<GameObject*> rows;
        for (Transform* child : list_->Content().Children())
            rows.insert(&child->gameObject());
        return rows;
    }
    std::string RowText(int index) const {
        GameObject* row = list_->RowFor(index);
        return row ? row->GetComponent<Text>()->text : "<none>";
    }

    ScrollList* list_ = nullptr;
    int built_ = 0;
    std::vector<int> bound_;
};

TEST_F(UiScrollListTest, KeepsOnlyTheVisibleRowsAndReusesThemWhileScrolling) {
    list_->SetCount(1000);
    EXPECT_EQ(built_, 5);
    std::set<GameObject*> rows = RowObjects();
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(RowText(4), "mail 4");

    list_->ScrollTo(500);
    EXPECT_EQ(list_->FirstVisible(), 500);
    EXPECT_EQ(RowObjects(), rows);
    EXPECT_EQ(built_, 5);
    EXPECT_EQ(RowText(502), "mail 502");
    EXPECT_EQ(list_->RowFor(0), nullptr);
    EXPECT_EQ(list_->RowFor(505), nullptr);
    EXPECT_FLOAT_EQ(list_->RowFor(502)->transform().LocalPosition().y, -502 * 120.0f);
    EXPECT_FLOAT_EQ(list_->Content().LocalPosition().y, 500 * 120.0f);
}

TEST_F(UiScrollListTest, ScrollingStopsAtTheEndsOfTheList) {
    list_->SetCount(20);
    list_->ScrollTo(19);
    EXPECT_EQ(list_->FirstVisible(), 15);
    EXPECT_EQ(RowText(19), "mail 19");
    list_->ScrollTo(-3);
    EXPECT_EQ(list_->FirstVisible(), 0);
}

TEST_F(UiScrollListTest, ShorterCountsHideTheSpareRowsAndRefreshRebinds) {
    list_->SetCount(20);
    list_->ScrollTo(15);
    list_->SetCount(3);
    EXPECT_EQ(list_->FirstVisible(), 0);
    int active = 0;
    for (GameObject* row : RowObjects())
        active += row->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    EXPECT_EQ(list_->RowFor(3), nullptr);

    bound_.clear();
    list_->Refresh();
    EXPECT_EQ(bound_, (std::vector<int>{0, 1, 2}));

    list_->SetCount(0);
    EXPECT_EQ(list_->RowFor(0), nullptr);
    EXPECT_EQ(built_, 5);
}

TEST_F(UiScrollListTest, ADestroyedRowIsBuiltAgain) {
    list_->SetCount(10);
    DestroyImmediate(list_->RowFor(1));
    list_->Refresh();
    EXPECT_EQ(built_, 6);
    EXPECT_EQ(RowText(1), "mail 1");
    EXPECT_EQ(RowObjects().size(), 5u);
}

}  // namespace
}  // namespace platform
