/*
 * Owns the playback state behind the static sound calls. Initialize builds the channel sources,
 * clip data, ring and volumes, then subscribes to application events. A play call turns a key into
 * a clip through the shared data and starts it on a channel source or on the next ring object. The
 * data, ring handles, music keys and throttle times are static, so they outlast a manager instance
 * until ResetShared clears them.
 */
#include "framework/SoundManager.h"

#include "base/ResetRegistry.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/SoundDataSO.h"
#include "framework/SoundObj.h"
#include "framework/TemplatePath.h"
#include "platform/Application.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace tqv {

namespace {

constexpr const char* kAudioListenerName = "AudioListener";
constexpr float kBgmSourceVolume = 0.5f;
constexpr int kResetDspBufferSize = 64;

}  // namespace

void SoundManager::Initialize() {
    // A second call would add sources and listeners again, so it ends here.
    if (IsInitialized())
        return;
    MBSingletonBase<SoundManager>::Initialize();

    // The listener child is looked up by name; without it, SetListenerTarget and Update do
    // nothing.
    audioListener_ = transform().Find(kAudioListenerName);
    listenerTarget_ = nullptr;
    CreateChannelSources();
    LoadSoundData();
    CreateSoundObjects();
    // This needs the sources and the ring in place, because SetVolume writes straight into both
    // and skips whatever is absent.
    ApplyStoredVolumes();
    ListenToApplication();
}

void SoundManager::CreateChannelSources() {
    // Sources already on the object are adopted in component order only when there are exactly
    // five, one per channel. They keep their own volume and mixer group; any other count adds five
    // new ones.
    if (auto existing = gameObject().GetComponents<platform::AudioSource>();
        existing.size() == audios_.size()) {
        std::copy(existing.begin(), existing.end(), audios_.begin());
        return;
    }
    for (auto& source : audios_)
        source = gameObject().AddComponent<platform::AudioSource>();
    platform::AudioSource& bgm = *audios_[static_cast<int>(ChannelType::Bgm)];
    bgm.volume = kBgmSourceVolume;
    bgm.outputAudioMixerGroup = AudioMixerGroupBgm;
}

void SoundManager::LoadSoundData() {
    if (data_)
        return;
    auto* asset = AssetManager::Instance().GetAsset<SoundDataSO>(AssetKey::DataKey, "SoundDataSO");
    if (!asset)
        return;
    // Sharing ownership of the asset keeps alive the clips that its tables and the audio sources
    // refer to by plain pointer.
    data_ = std::static_pointer_cast<SoundDataSO>(asset->shared_from_this());
    data_->InitData();
}

void SoundManager::CreateSoundObjects() {
    curSoundObjIdx_ = 0;
    // The ring is static and may hold objects from an earlier build, so they are destroyed before
    // the handles are dropped.
    for (auto& old : soundObjs_)
        if (SoundObj* obj = old.Get())
            platform::Destroy(&obj->gameObject());
    soundObjs_.clear();

    platform::GameObject* prototype = nullptr;
    // The template is requested only once its group is loaded; otherwise the ring is made of bare
    // objects, which get their SoundObj below and have no mixer groups set.
    if (AssetManager::Instance().IsLoaded(AssetKey::TemplateKey))
        prototype = AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::TemplateKey,
                                                                            TemplatePath::SoundObjPath);
    for (int i = 0; i < maxSoundObjCount; ++i) {
        platform::GameObject* copy =
            prototype ? platform::Instantiate(*prototype, &transform())
                      : platform::GameObject::Create(TemplatePath::SoundObjPath, &transform());
        SoundObj* obj = copy->GetComponent<SoundObj>();
        if (!obj)
            obj = copy->AddComponent<SoundObj>();
        soundObjs_.push_back(platform::Handle<SoundObj>(obj));
    }
}

// Effective volume is the master times the group's setting: master 0.8 and music 0.5 give 0.4,
// replacing the initial Bgm source volume. Unit and Ambience sources are not set here, but unit
// sounds play on ring objects, whose volume follows Effect.
void SoundManager::ApplyStoredVolumes() {
    const float master = MyPlayerPrefs::GetFloat(PlayerPrefsKey::VolumeMaster, PlayerPrefsKey::VolumeDefault);
    const float effects = MyPlayerPrefs::GetFloat(PlayerPrefsKey::VolumeEff, PlayerPrefsKey::VolumeDefault);
    const float music = MyPlayerPrefs::GetFloat(PlayerPrefsKey::VolumeBgm, PlayerPrefsKey::VolumeDefault);
    SetVolume(ChannelType::Bgm, master * music);
    SetVolume(ChannelType::UI, master * effects);
    SetVolume(ChannelType::Effect, master * effects);
}

void SoundManager::ListenToApplication() {
    // Both listeners capture this, so their ids are kept for OnDestroy to remove them before the
    // manager goes away.
    focusListenerId_ =
        platform::Application::FocusChanged().AddListener([this](bool focus) { OnApplicationFocus(focus); });
    audioConfigurationListenerId_ = platform::Application::AudioConfigurationChanged().AddListener(
        [this](bool deviceWasChanged) { OnAudioConfigurationChanged(deviceWasChanged); });
}

void SoundManager::OnDestroy() {
    platform::Application::FocusChanged().RemoveListener(focusListenerId_);
    platform::Application::AudioConfigurationChanged().RemoveListener(audioConfigurationListenerId_);
}

void SoundManager::OnApplicationFocus(bool focus) {
    // Only the channel sources are muted; ring objects have sources of their own.
    for (platform::AudioSource* source : audios_)
        if (source)
            source->mute = !focus;
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    if (deviceWasChanged)
        platform::Application::ResetAudioConfiguration(kResetDspBufferSize);
    for (platform::AudioSource* source : audios_)
        if (source)
            source->Play();
}

void SoundManager::Update() {
    if (!audioListener_)
        return;
    // Once the handle gives no target, the listener stays at its last position.
    if (platform::GameObject* target = listenerTarget_.Get())
        audioListener_->SetPosition(target->transform().Position());
}

platform::AudioSource* SoundManager::Audio(ChannelType channel) const {
    const auto index = static_cast<size_t>(channel);
    return index < audios_.size() ? audios_[index] : nullptr;
}

// Hands out slots in turn: with three objects the order is 0, 1, 2, 0. Nothing checks whether a
// slot is still playing. The result can also be null when the slot's object no longer exists, so
// callers test it.
SoundObj* SoundManager::GetSoundObj() {
    if (curSoundObjIdx_ >= static_cast<int>(soundObjs_.size()))
        return nullptr;
    SoundObj* obj = soundObjs_[curSoundObjIdx_].Get();
    if (++curSoundObjIdx_ >= maxSoundObjCount)
        curSoundObjIdx_ = 0;
    return obj;
}

void SoundManager::Clear() {
    for (auto& handle : soundObjs_)
        if (SoundObj* obj = handle.Get())
            obj->transform().SetParent(&transform());
    listenerTarget_ = nullptr;
}

platform::AudioClip* SoundManager::GetClip(ChannelType channel, const std::string& key) {
    return data_ ? data_->GetClip(channel, key) : nullptr;
}

void SoundManager::SetVolume(ChannelType channel, float volume) {
    SoundManager& manager = Instance();
    if (platform::AudioSource* source = manager.Audio(channel))
        source->volume = volume;
    if (channel != ChannelType::Effect)
        return;
    // Ring objects carry their own sources, so the Effect volume has to be copied to each.
    for (auto& handle : soundObjs_)
        if (SoundObj* obj = handle.Get())
            obj->SetVolume(volume);
}

float SoundManager::GetVolume(ChannelType channel) {
    platform::AudioSource* source = Instance().Audio(channel);
    return source ? source->volume : 0;
}

void SoundManager::Play(ChannelType channel, const std::string& key, bool loop) {
    Play(channel, GetClip(channel, key), loop);
}

void SoundManager::Play(ChannelType channel, platform::AudioClip* clip, bool) {
    platform::AudioSource* source = Instance().Audio(channel);
    if (!source)
        return;
    // A missing clip leaves the channel silent rather than replaying the old one.
    if (!clip)
        source->Stop();
    source->clip = clip;
    source->loop = true;
    source->Play();
}

// After A then B, the previous key is A and the current one B; PlayPrevBgm then plays A and leaves
// B as previous. The keys change even when no clip is found, and playing the same key twice makes
// both equal.
void SoundManager::PlayBgm(const std::string& key) {
    prevBgmKey_ = curBgmKey_;
    curBgmKey_ = key;
    Play(ChannelType::Bgm, key, false);
}

void SoundManager::PlayPrevBgm() {
    // A copy: PlayBgm overwrites the previous key it is given.
    if (const std::string previous = prevBgmKey_; !previous.empty())
        PlayBgm(previous);
}

void SoundManager::PlayOneShot(ChannelType channel, const std::string& key) {
    PlayOneShot(channel, GetClip(channel, key));
}

void SoundManager::PlayOneShot(ChannelType channel, platform::AudioClip* clip) {
    platform::AudioSource* source = Instance().Audio(channel);
    if (source && clip)
        source->PlayOneShot(clip);
}

void SoundManager::PlayOneShotSFX(const std::string& key, platform::Vector3 position,
                                  platform::Transform* parent) {
    // A key played at 5.00 s is skipped at 5.05 s and plays again at 5.12 s. A skipped call does
    // not renew the time, so a steady stream still sounds at intervals. The time is stored before
    // the clip lookup, so unknown keys are recorded too.
    const double now = platform::Time::TimeSinceStart();
    if (auto last = sfxPlayTimes_.find(key);
        last != sfxPlayTimes_.end() && now - last->second <= kSfxRepeatSeconds)
        return;
    sfxPlayTimes_[key] = now;

    // A key in the UI table wins over the same key in Effect and ignores position and parent.
    if (platform::AudioClip* clip = GetClip(ChannelType::UI, key)) {
        PlayOneShot(ChannelType::UI, clip);
        return;
    }
    platform::AudioClip* clip = GetClip(ChannelType::Effect, key);
    if (!clip)
        return;
    SoundManager& manager = Instance();
    SoundObj* obj = manager.GetSoundObj();
    if (!obj)
        return;
    // Following works by copying positions, so the object stays a child of the manager whatever
    // parent is passed.
    obj->transform().SetParent(&manager.transform());
    obj->Build(ChannelType::Effect, clip, position, parent);
}

void SoundManager::PlayOneShotUnitSound(const std::string& key, platform::Vector3 position,
                                        platform::Transform* parent) {
    platform::AudioClip* clip = GetClip(ChannelType::Unit, key);
    if (!clip)
        return;
    SoundManager& manager = Instance();
    SoundObj* obj = manager.GetSoundObj();
    if (!obj)
        return;
    obj->Build(ChannelType::Unit, clip, position, parent ? parent : &manager.transform());
}

void SoundManager::Stop(ChannelType channel) {
    if (platform::AudioSource* source = Instance().Audio(channel))
        source->Stop();
}

void SoundManager::StopAll() {
    for (int channel = 0; channel < kSoundChannelCount; ++channel)
        Stop(static_cast<ChannelType>(channel));
}

void SoundManager::SetListenerTarget(platform::Transform* target) {
    SoundManager& manager = Instance();
    if (!manager.audioListener_)
        return;
    manager.listenerTarget_ =
        target ? platform::Handle<platform::GameObject>(&target->gameObject()) : nullptr;
}

// Drops only the handles; the ring's objects are not destroyed here.
void SoundManager::ResetShared() {
    data_.reset();
    soundObjs_.clear();
    prevBgmKey_.clear();
    curBgmKey_.clear();
    sfxPlayTimes_.clear();
}

namespace {

// Constructing this object at start-up enters ResetShared in the Game stage.
const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::SoundManager::shared",
                                  &SoundManager::ResetShared};

}  // namespace

}  // namespace tqv
