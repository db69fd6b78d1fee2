/*
 * Brings up a battle run and hands the test its live PlayManager. SetUp writes the asset groups,
 * starts the client and the account, logs in, and binds one FakeRunScreens object behind all the
 * in-run screen interfaces. A test then calls StartRun, or StartQuietRun for a field it fills
 * itself, and moves time on with Frames. What the run does to its screens is recorded in screens_,
 * where the test reads it back. The screen bindings point into the fixture, so TearDown drops them
 * before anything else.
 */
#pragma once
// The battle run on the shipped tables and the shipped run content (stage maps, "IngameRes" group
// file): the client fixture with the real reply handler, a logged-in account, the battle scene
// registered, plain unit templates and recording in-run screens bound through ScreenLinks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/IRevivalPopup.h"
#include "battle/Buddy.h"
#include "battle/ChapterSequencer.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/RunContent.h"
#include "battle/SinglePlayer.h"
#include "battle/links/ISinglePlayButtons.h"
#include "battle/links/ISinglePlayPausePopup.h"
#include "battle/links/ISinglePlayResultScreen.h"
#include "battle/links/ISinglePlayTop.h"
#include "battle/links/ISlotMachinePopup.h"
#include "battle/links/ISlotMachineResultPopup.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/AssetManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/TimeScale.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace tqv::test {

// A screen the run opens and closes: open flag and the calls it got.
struct FakeRunScreen {
    bool open = false;
    std::vector<std::string> calls;
};

// One object stands behind all seven interfaces, so a test finds everything in one place, while
// each interface keeps its own open flag and call log in a separate FakeRunScreen.
class FakeRunScreens : public ISinglePlayTop,
                       public ISinglePlayButtons,
                       public ISinglePlayPausePopup,
                       public ISinglePlayResultScreen,
                       public IRevivalPopup,
                       public ISlotMachinePopup,
                       public ISlotMachineResultPopup {
public:
    FakeRunScreen top, buttons, pause, result, revival, slotMachine, slotResult;
    // Replaced as a whole by each SetLevelupButtons call, so it holds the latest offer only. The
    // pointers are not owned.
    std::vector<const SkillData*> offered;
    // Kept by Build and not called in this class, so a test decides when it runs.
    std::function<void()> slotCallback;
    std::vector<const SkillData*> drawn;

    void Init() override { top.calls.push_back("Init"); }
    // Plain display values are dropped and not logged, so the last entry of top.calls stays an
    // event such as FeverOn and can be checked with back().
    void SetTime(float) override {}
    void SetMoney(int) override {}
    void SetExp(long long, long long) override {}
    void SetLevel(int) override {}
    void SetKillScore(int) override {}
    void SetFeverVisible(bool on) override { top.calls.push_back(on ? "FeverOn" : "FeverOff"); }
    void SetBossWarning() override { top.calls.push_back("BossWarning"); }
    void SetManyWarning() override { top.calls.push_back("ManyWarning"); }
    // No bar is handed out, so every caller gets null and there is nothing to take back.
    ISinglePlayMobHpBar* GetMobHpBar() override { return nullptr; }
    void ReturnMobHpBar(ISinglePlayMobHpBar*) override {}

    void SetLevelupButtons(const std::vector<const SkillData*>& skills) override {
        offered = skills;
        buttons.calls.push_back("SetLevelupButtons");
    }
    void SetSkills(const std::vector<PlayerSkill*>&) override {}
    void ClickLevelUpBtn(int index) override {
        buttons.calls.push_back("ClickLevelUpBtn " + std::to_string(index));
    }
    void HideRerollButton() override { buttons.calls.push_back("HideRerollButton"); }
    void ResetButtons() override {}

    void Build(const std::vector<std::shared_ptr<platform::Sprite>>&,
               const std::vector<std::shared_ptr<platform::Sprite>>&,
               std::function<void()> callback) override {
        slotCallback = std::move(callback);
    }
    void SetSkills(const std::vector<const SkillData*>& skills) override { drawn = skills; }

    // Routes one interface's link to this object and one screen's record. The cast matters because
    // each interface is a separate base, and the caller needs the pointer to the right one. The
    // lambdas hold this and the screen by reference, so the binding must not outlive the object.
    template <class Interface>
    void BindAs(FakeRunScreen& screen) {
        ScreenLinks::Binding<Interface> binding;
        binding.get = [this] { return static_cast<Interface*>(this); };
        binding.isOpen = [&screen] { return screen.open; };
        // The screen counts as existing even while it is closed; only isOpen follows the flag.
        binding.isExist = [] { return true; };
        // Every open is logged, but a close is logged only if the screen was open. Open, open,
        // close, close therefore leaves "Open", "Open", "Close".
        binding.open = [this, &screen] {
            screen.open = true;
            screen.calls.push_back("Open");
            return static_cast<Interface*>(this);
        };
        binding.close = [&screen] {
            if (screen.open)
                screen.calls.push_back("Close");
            screen.open = false;
        };
        ScreenLinks::Bind<Interface>(std::move(binding));
    }

    void BindAll() {
        BindAs<ISinglePlayTop>(top);
        BindAs<ISinglePlayButtons>(buttons);
        BindAs<ISinglePlayPausePopup>(pause);
        BindAs<ISinglePlayResultScreen>(result);
        BindAs<IRevivalPopup>(revival);
        BindAs<ISlotMachinePopup>(slotMachine);
        BindAs<ISlotMachineResultPopup>(slotResult);
    }
};

// A file that cannot be opened gives an empty string and no error.
inline std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(TQV_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level-4 account whose in-game tutorial is done, and the shipped tables loaded.
inline void LogInRunAccount() {
    PlayerSpec spec;
    // The same id, 77, is used for the tutorial flag below and for the records that
    // ClearChaptersBefore adds, so they all belong to this account.
    spec.PlayerId = 77;
    spec.Level = 4;
    MyPlayer::Instance().Spec()->HandleLoginResult(spec);
    MyPlayer::Instance().PlayerFlag()->AddOrUpdate(
        PlayerFlagDataRecord{1, 77, PlayerFlagType::Tutorial, "InGame"});
    // A failed ASSERT returns from this function only, which is why SetUp checks HasFatalFailure
    // after the call.
    ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                        std::make_shared<ClientDataByteReader>())
                    .ok);
}

class RunFixture : public AccountFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        ResetAll();
        // Describes a group with the camera setting alone, whose file path matches the copy
        // written next.
        WriteFile("groups/BuiltIn_Camera.json", R"({"label": "BuiltIn", "assets": [
            {"name": "CameraViewSetting_SinglePlay", "type": "CameraViewSettingSO", "file": "settings/CameraViewSetting_SinglePlay.json"}]})");
        WriteFile("settings/CameraViewSetting_SinglePlay.json",
                  ReadShipped("content/assets/settings/CameraViewSetting_SinglePlay.json"));
        const std::filesystem::path shippedGroups =
            std::filesystem::path(TQV_SOURCE_DIR) / "content/assets/groups";
        for (const auto& entry : std::filesystem::directory_iterator(shippedGroups)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 is a prefix test, so this copies every stage map and the run's
            // own group and leaves the other shipped groups out.
            if (name.rfind("StageMap_", 0) == 0 || name == "IngameRes_Run.json")
                WriteFile("groups/" + name, ReadShipped("content/assets/groups/" + name));
        }
        // The unit group is written here and not copied. Each name must match a template that
        // RegisterTemplates registers, since that is where the object gets its component.
        WriteFile("groups/IngameRes_Units.json", R"({"label": "IngameRes", "assets": [
            {"name": "SinglePlayer", "type": "Template"}, {"name": "SinglePlayMob", "type": "Template"},
            {"name": "Buddy", "type": "Template"}]})");
        SetUpClient(kBaseUrl, {"UIParent", "UIWarning", "UIDecisionPopup"}, &RegisterTemplates);
        StartAccount();
        LogInRunAccount();
        if (HasFatalFailure())
            return;
        screens_.BindAll();
        // An empty scene is enough for a run to have somewhere to go when the player leaves it.
        platform::SceneManager::Register("TQVMainScene", [](platform::Scene&) {});
    }

    void TearDown() override {
        // The bound lambdas refer to screens_, which dies with the fixture, so the links go first
        // and the base teardown cannot reach a screen through them.
        ScreenLinks::Reset();
        AccountFixture::TearDown();
    }

    static void RegisterTemplates() {
        RegisterRunContent();
        platform::Templates::Register("SinglePlayer",
                                      [](platform::GameObject& root) { root.AddComponent<SinglePlayer>(); });
        platform::Templates::Register("SinglePlayMob",
                                      [](platform::GameObject& root) { root.AddComponent<Mob>(); });
        platform::Templates::Register("Buddy",
                                      [](platform::GameObject& root) { root.AddComponent<Buddy>(); });
    }

public:
    // Each kind of mode has its own chapter key, so picking a challenge chapter leaves the normal
    // choice as it was. Any mode other than "Normal" goes to the challenge key.
    static void SelectRun(const std::string& mode, int chapter) {
        MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, mode);
        MyPlayerPrefs::SetInt(
            mode == "Normal" ? PlayerPrefsKey::SelectChapterKey : PlayerPrefsKey::SelectChallengeChapterKey,
            chapter);
    }

    // Loads the battle scene and steps until the run plays; the run manager.
    PlayManager& StartRun(const std::string& mode = "Normal", int chapter = 1) {
        SelectRun(mode, chapter);
        // Used for comparison only. When a test starts a second run, the old manager may still be
        // in Play, and without this check the wait would end at once with the old run.
        const PlayManager* before = PlayManager::Live();
        AssetManager::Instance().LoadScene("SingleModeScene");
        const bool playing = platform::Engine::RunUntil(
            [before] {
                PlayManager* manager = PlayManager::Live();
                return manager && manager != before && manager->state == PlayManager::STATE::Play &&
                       manager->procState == PlayManager::PROC_STATE::Lock;
            },
            600);
        // An ASSERT cannot be used in a function that returns a value, so a run that is stuck is
        // reported as a non-fatal failure.
        EXPECT_TRUE(playing) << "the run reaches Play";
        return *PlayManager::Live();
    }

    // The run with its timeline held and the field and queue emptied.
    PlayManager& StartQuietRun() {
        PlayManager& manager = StartRun();
        // Mobs may have been queued or spawned before the run reached Play, so the timeline is
        // held first and the lists are emptied after it. Clearing drops the pointers; it does not
        // destroy the mob objects.
        manager.GetChapterSequencer()->TimePause();
        manager.reserveSpawnMob.clear();
        manager.singlePlayMobs.clear();
        return manager;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame(kFrame);
    }

    // A living mob of the given kind on the field, as a spawn would list it.
    static Mob* FieldMob(PlayManager& manager, const std::string& type, platform::Vector3 at = {}) {
        // The mob is built by hand and put straight into the list, past the queue and the live
        // limit. Its kind is set but no table row is, so flags that a real spawn would raise must
        // be set by the test.
        platform::GameObject* object = platform::GameObject::Create("mob");
        Mob* mob = object->AddComponent<Mob>();
        mob->mobType = type;
        object->transform().SetPosition(at);
        manager.singlePlayMobs.push_back(mob);
        return mob;
    }

    // Chapters 1 to chapter - 1 cleared, so chapter is the last playable one.
    static void ClearChaptersBefore(int chapter) {
        // ClearChaptersBefore(3) adds records 501 and 502 for chapters 1 and 2; with chapter 1 the
        // loop adds nothing.
        for (int before = 1; before < chapter; ++before) {
            PlayerClearFieldDataRecord field;
            field.Id = 500 + before;
            field.DataId = before;
            field.IsClear = true;
            field.PlayerId = 77;
            MyPlayer::Instance().ClearField()->AddOrUpdate(field);
        }
    }

    // Only a scale of exactly 0 counts, so a slowed run is not paused.
    static bool Paused() { return platform::Time::TimeScale() == 0; }

    FakeRunScreens screens_;
};

}  // namespace tqv::test
