/*
 * Registers the builders for the sound manager and its pooled sound objects. The mixer groups live
 * at file level because components keep plain pointers to them.
 */
#include "framework/SoundTemplates.h"

#include "framework/SoundManager.h"
#include "framework/SoundObj.h"
#include "framework/TemplatePath.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace tqv {

namespace {

const platform::AudioMixerGroup kBgmGroup{"Bgm"};
const platform::AudioMixerGroup kSfxGroup{"SFX"};
const platform::AudioMixerGroup kUnitGroup{"Unit"};

void BuildSoundManager(platform::GameObject& root) {
    // The name must match the child SoundManager::Initialize searches for.
    platform::GameObject::Create("AudioListener", &root.transform());
    // The manager copies this group to its Bgm source while creating the sources, so a later
    // change would not reach it.
    root.AddComponent<SoundManager>()->AudioMixerGroupBgm = &kBgmGroup;
}

void BuildSound(platform::GameObject& root) {
    // SoundObj::Source finds this source instead of adding one.
    root.AddComponent<platform::AudioSource>();
    auto* sound = root.AddComponent<SoundObj>();
    sound->AudioMixerGroupSFX = &kSfxGroup;
    sound->AudioMixerGroupUnit = &kUnitGroup;
}

}  // namespace

void RegisterSoundTemplates() {
    platform::Templates::Register("SoundManager", BuildSoundManager);
    platform::Templates::Register(TemplatePath::SoundObjPath, BuildSound);
}

}  // namespace tqv
