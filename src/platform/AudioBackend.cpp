/*
 * Holds the one installed audio backend, creating a silent one on first use so that static
 * initialization order does not matter.
 */
#include "platform/AudioBackend.h"

#include "base/ResetRegistry.h"
#include "platform/SilentAudioBackend.h"

namespace platform {
namespace {

std::shared_ptr<AudioBackend>& Installed() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudioBackend>();
    return backend;
}

}  // namespace

// The pointer is not null, because Set replaces null with a silent backend.
AudioBackend& AudioBackend::Current() {
    return *Installed();
}

void AudioBackend::Set(std::shared_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_shared<SilentAudioBackend>();
}

namespace {

// A reset drops the installed backend and whatever state it held.
const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Services, "platform::AudioBackend",
                                       [] { AudioBackend::Set(nullptr); }};

}  // namespace

}  // namespace platform
