#pragma once
// Base of the screen tests' fixtures: the client with an area's real templates over the shipped
// tables, the account started with the real reply handler, and what the tests read of the screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "framework/StartupPopupTemplates.h"
#include "packets/records/RewardDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"
#include "platform/UiDriver.h"
#include "screens/ScreenContent.h"

namespace tqv::test {

class ScreenFixture : public AccountFixture {
protected:
    // The client with those templates, registered by registerAll, the account started and the
    // shipped tables read.
    void SetUpScreens(const std::vector<std::string>& templates, void (*registerAll)() = &RegisterTemplates) {
        ResetAll();
        SetUpClient(kBaseUrl, templates, registerAll);
        StartAccount();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
    }
    static void RegisterTemplates() {
        RegisterStartupPopupTemplates();
        RegisterScreenContent();
    }

    // The group "Skeleton" with the shipped skeletons of those buddies, as the figures load them;
    // written before the client opens the asset folder.
    void WriteSkeletonGroup(std::initializer_list<const char*> buddies) const {
        const std::filesystem::path shipped =
            std::filesystem::path(TQV_SOURCE_DIR) / "content/assets/skeleton";
        std::string assets;
        for (const char* name : buddies) {
            const std::string file = std::string(name) + "_SkeletonData.json";
            std::ifstream in(shipped / file);
            WriteFile("skeleton/" + file, std::string(std::istreambuf_iterator<char>(in), {}));
            assets += std::string(assets.empty() ? "" : ", ") + R"({"name": ")" + name +
                      R"(_SkeletonData", "type": "TextAsset", "file": "skeleton/)" + file + "\"}";
        }
        WriteFile("groups/Skeleton.json", R"({"label": "Skeleton", "assets": [)" + assets + "]}");
    }

    // Frames of that many seconds each, on the engine's clock.
    static void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    static bool Visible(const std::string& path) { return platform::UiDriver::IsVisible(path); }
    static std::string TextAt(const std::string& path) { return platform::UiDriver::GetText(path); }
    static bool Click(const std::string& path) { return platform::UiDriver::Click(path); }
    static std::string Text(const std::string& key) { return LocalizeManager::Instance().GetText(key); }

    // A reward or a drop of that many of the row.
    static RewardDataRecord Reward(DataType type, int id, std::int64_t count) {
        return Granted<RewardDataRecord>(type, id, count);
    }
    static ValuableDropResultDataRecord Drop(DataType type, int id, std::int64_t count) {
        return Granted<ValuableDropResultDataRecord>(type, id, count);
    }
    template <class Record>
    static Record Granted(DataType type, int id, std::int64_t count) {
        Record record;
        record.DataType = type;
        record.DataId = id;
        record.RewardCount = count;
        return record;
    }
};

}  // namespace tqv::test
