#pragma once
// A float curve through keyframes, each with its own in and out tangent; between two keys the value
// follows a cubic Hermite segment. Outside the first and last key the curve holds the end values.
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys are kept sorted by time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
