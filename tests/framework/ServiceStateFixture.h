#pragma once
// Set-up of the tests of sound, time scale, events, stored settings, tweens, ads and analytics:
// the framework fixture (which resets every manager and service) plus recording fake services
// without a social SDK, the framework's setting assets and templates, and an empty data folder
// for the stored settings.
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
        platform::Services::InstallFakes();
        platform::Services::Current().social.reset();
        platform::Paths::SetPersistentDataPath(Root() / "data");
        platform::KeyValueStore::Reload();
        RegisterFrameworkSettingAssets();
        RegisterFrameworkTemplates();
        RegisterSoundTemplates();
    }

    void TearDown() override {
        FrameworkFixture::TearDown();
        platform::Paths::SetPersistentDataPath("");
        platform::KeyValueStore::Reload();
    }

    static platform::SilentAudioBackend& Audio() {
        return dynamic_cast<platform::SilentAudioBackend&>(platform::AudioBackend::Current());
    }
};

}  // namespace tqv::test
