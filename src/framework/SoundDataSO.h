#pragma once
// The sound data asset ("SoundDataSO" in "Data"): the clips of every channel by key. Its JSON lists
// per channel the entries {"Key": ..., "Clip": clip name, "Length": seconds}; the asset owns the
// clip objects it describes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SoundChannel.h"
#include "framework/SoundSource.h"
#include "platform/SettingsAsset.h"

namespace tqv {

class SoundDataSO : public platform::SettingsAsset {
public:
    using ClipTable = std::map<std::string, platform::AudioClip*>;
    using SettingsAsset::SettingsAsset;

    std::vector<SoundSource> Bgm;
    std::vector<SoundSource> UI;
    std::vector<SoundSource> Effect;
    std::vector<SoundSource> Unit;
    std::vector<SoundSource> Ambience;
    // One table per channel in channel order, built by InitData.
    std::vector<ClipTable> SoundList;

    void InitData();
    // A new table from the channel's array. A repeated key is logged and ends that table there.
    ClipTable GetDiction(SoundChannel channel) const;
    // None when the key is not in the channel.
    platform::AudioClip* GetClip(SoundChannel channel, const std::string& key) const;

    static std::shared_ptr<platform::SettingsAsset> Load(const std::string& name, const std::string& json);

private:
    const std::vector<SoundSource>& Sources(SoundChannel channel) const;
};

}  // namespace tqv
