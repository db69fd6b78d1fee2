#pragma once
// A particle effect without drawing: whether it plays and how often it was started, so game code
// can drive it and tests can read it.
#include "platform/Component.h"

namespace platform {

class ParticleSystem : public Component {
public:
    void Play() {
        isPlaying_ = true;
        ++playCount_;
    }
    void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }
    int PlayCount() const { return playCount_; }

private:
    bool isPlaying_ = false;
    int playCount_ = 0;
};

}  // namespace platform
