#pragma once
// Set-up of the tests of sound, time scale, events, stored settings, tweens, ads and analytics:
// the framework fixture plus clean shared state of those managers, recording fake services, the
// silent audio backend and an empty data folder for the stored settings.
#include <filesystem>

#include "FrameworkFixture.h"
#include "framework/AdsManager.h"
#include "framework/AnalyticsManager.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/FrameworkSettingAssets.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEventManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/SocialSdkManager.h"
#include "framework/SoundManager.h"
#include "framework/SoundTemplates.h"
#include "framework/TimeScale.h"
#include "framework/UIManager.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/KeyValueStore.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace tqv::test {

class ServiceStateFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ResetShared();
        platform::Paths::SetPersistentDataPath(Root() / "data");
        platform::KeyValueStore::Reload();
        RegisterFrameworkSettingAssets();
        RegisterFrameworkTemplates();
        RegisterSoundTemplates();
    }

    void TearDown() override {
        ResetShared();
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
        FrameworkFixture::TearDown();
    }

    static void ResetShared() {
        AdsManager::ResetInstance();
        AnalyticsManager::ResetInstance();
        SocialSdkManager::ResetInstance();
        GameEventManager::ResetInstance();
        platform::Engine::Reset();
        platform::Application::Reset();
        platform::Services::InstallFakes();
        platform::Services::Current().social.reset();
        platform::AudioBackend::Set(nullptr);
        SoundManager::ResetShared();
        TimeScale::Reset();
        MyPlayerPrefs::ResetCaches();
        BuildTypeSettingSO::ClearAddressOverride();
    }

    static platform::SilentAudioBackend& Audio() {
        return dynamic_cast<platform::SilentAudioBackend&>(platform::AudioBackend::Current());
    }
};

}  // namespace tqv::test
