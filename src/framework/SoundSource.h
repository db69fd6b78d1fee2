#pragma once
// One clip of the sound data and the key it is played by.
#include <memory>
#include <string>

#include "platform/AudioClip.h"

namespace tqv {

struct SoundSource {
    std::string Key;
    std::shared_ptr<platform::AudioClip> Source;
};

}  // namespace tqv
