#pragma once
// The five sound channels; the value indexes the manager's channel sources and the clip tables.
namespace tqv {

enum class SoundChannel { Bgm = 0, UI = 1, Effect = 2, Unit = 3, Ambience = 4 };
inline constexpr int kSoundChannelCount = 5;

}  // namespace tqv
