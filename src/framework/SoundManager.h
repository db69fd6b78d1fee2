#pragma once
// Plays every sound of the game on five channels. Music and interface sounds play on the manager's
// own channel sources; positional effect and unit sounds play on a small ring of pooled sound
// objects (the oldest is reused, one-shots overlap on it). Clips come from the sound data asset by
// channel and key; volumes from the stored settings.
//
// A burst of the same positional effect (many mobs hit in one frame) plays once: a key played
// 0.1 s of engine time ago or less is skipped.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/MBSingletonBase.h"
#include "framework/SoundChannel.h"
#include "platform/AudioMixerGroup.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

namespace tqv {

class SoundDataSO;
class SoundObj;

class SoundManager : public MBSingletonBase<SoundManager> {
public:
    using ChannelType = SoundChannel;
    static constexpr float kSfxRepeatSeconds = 0.1f;

    int maxSoundObjCount = 3;
    const platform::AudioMixerGroup* AudioMixerGroupBgm = nullptr;

    void Initialize() override;
    // The channel's source; none before Initialize.
    platform::AudioSource* Audio(ChannelType channel) const;
    // The next object of the ring; none when the ring is empty.
    SoundObj* GetSoundObj();
    // Puts every sound object back under the manager and forgets the listener target.
    void Clear();

    static platform::AudioClip* GetClip(ChannelType channel, const std::string& key);
    // For Effect also the volume of every sound object.
    static void SetVolume(ChannelType channel, float volume);
    static float GetVolume(ChannelType channel);
    // The channel source loops whatever `loop` says; background music relies on that.
    static void Play(ChannelType channel, const std::string& key, bool loop);
    static void Play(ChannelType channel, platform::AudioClip* clip, bool loop);
    // Remembers the previous key, so PlayPrevBgm swaps back and forth between the last two.
    static void PlayBgm(const std::string& key);
    static void PlayPrevBgm();
    static void PlayOneShot(ChannelType channel, const std::string& key);
    static void PlayOneShot(ChannelType channel, platform::AudioClip* clip);
    // On the UI channel when it has the key, else positional on the ring following parent.
    static void PlayOneShotSFX(const std::string& key, platform::Vector3 position,
                               platform::Transform* parent = nullptr);
    // Positional on the ring, following parent (the manager when none); not throttled.
    static void PlayOneShotUnitSound(const std::string& key, platform::Vector3 position,
                                     platform::Transform* parent = nullptr);
    static void Stop(ChannelType channel);
    static void StopAll();
    // The "AudioListener" child follows the target each frame.
    static void SetListenerTarget(platform::Transform* target);
    static const std::string& PrevBgmKey() { return prevBgmKey_; }
    static const std::string& CurBgmKey() { return curBgmKey_; }

    // Forgets the shared sound data, ring, music keys and throttle times; for tests.
    static void ResetShared();

    void Update() override;
    void OnDestroy() override;

private:
    void CreateChannelSources();
    void LoadSoundData();
    void CreateSoundObjects();
    void ApplyStoredVolumes();
    void ListenToApplication();
    void OnApplicationFocus(bool focus);
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    std::array<platform::AudioSource*, kSoundChannelCount> audios_{};
    int curSoundObjIdx_ = 0;
    platform::Transform* audioListener_ = nullptr;
    platform::Handle<platform::GameObject> listenerTarget_;
    int focusListenerId_ = 0;
    int audioConfigurationListenerId_ = 0;

    static inline std::shared_ptr<SoundDataSO> data_;
    static inline std::vector<platform::Handle<SoundObj>> soundObjs_;
    static inline std::string prevBgmKey_;
    static inline std::string curBgmKey_;
    static inline std::map<std::string, double> sfxPlayTimes_;
};

}  // namespace tqv
