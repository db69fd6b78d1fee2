/*
 * Turns the JSON of the sound asset into per-channel clip lists and key lookup tables. Load fills
 * only the lists; InitData must run before GetClip can find anything. The tables hold raw pointers
 * to clips owned by the lists, so the lists must stay unchanged while the tables are in use.
 */
#include "framework/SoundDataSO.h"

#include <nlohmann/json.hpp>

#include "framework/Log.h"

namespace tqv {

namespace {

std::vector<SoundSource> ReadSources(const nlohmann::json& data, const char* channelName) {
    std::vector<SoundSource> sources;
    auto found = data.find(channelName);
    if (found == data.end())
        return sources;
    for (const auto& entry : *found) {
        SoundSource source;
        // Key is required and throws when absent. An entry with only the key "hit" gets a clip
        // named "hit" with length 1.0.
        source.Key = entry.at("Key").get<std::string>();
        const std::string clip = entry.value("Clip", source.Key);
        source.Source = std::make_shared<platform::AudioClip>(clip, entry.value("Length", 1.0f));
        sources.push_back(std::move(source));
    }
    return sources;
}

}  // namespace

void SoundDataSO::InitData() {
    // Tables are built once; later edits to the lists do not reach them.
    if (!SoundList.empty())
        return;
    for (int channel = 0; channel < kSoundChannelCount; ++channel)
        SoundList.push_back(GetDiction(static_cast<SoundChannel>(channel)));
}

const std::vector<SoundSource>& SoundDataSO::Sources(SoundChannel channel) const {
    switch (channel) {
        case SoundChannel::Bgm:
            return Bgm;
        case SoundChannel::UI:
            return UI;
        case SoundChannel::Unit:
            return Unit;
        case SoundChannel::Ambience:
            return Ambience;
        case SoundChannel::Effect:
            break;
    }
    // Effect leaves the switch to land here, which also gives a value outside the enumeration a
    // valid reference.
    return Effect;
}

SoundDataSO::ClipTable SoundDataSO::GetDiction(SoundChannel channel) const {
    ClipTable table;
    for (const SoundSource& source : Sources(channel)) {
        // The first entry of a key wins. Keys a, b, a, c give a table of a and b; c is never
        // reached.
        if (!table.emplace(source.Key, source.Source.get()).second) {
            Log::Error("[Sound] : Parsing Error An item with the same key has already been added. Key: " +
                       source.Key);
            break;
        }
    }
    return table;
}

platform::AudioClip* SoundDataSO::GetClip(SoundChannel channel, const std::string& key) const {
    // A negative channel becomes a huge unsigned index, so one comparison rejects both ends, as
    // well as every channel before InitData.
    const auto index = static_cast<size_t>(channel);
    if (index >= SoundList.size())
        return nullptr;
    auto found = SoundList[index].find(key);
    return found == SoundList[index].end() ? nullptr : found->second;
}

std::shared_ptr<platform::SettingsAsset> SoundDataSO::Load(const std::string& name, const std::string& json) {
    const auto data = nlohmann::json::parse(json);
    auto asset = std::make_shared<SoundDataSO>(name);
    asset->Bgm = ReadSources(data, "Bgm");
    asset->UI = ReadSources(data, "UI");
    asset->Effect = ReadSources(data, "Effect");
    asset->Unit = ReadSources(data, "Unit");
    asset->Ambience = ReadSources(data, "Ambience");
    return asset;
}

}  // namespace tqv
