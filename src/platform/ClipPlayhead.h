#pragma once
// The playhead of an animation clip with timed events: advancing it fires every event whose time
// it passes, once per pass (an event at the start time included, none skipped however large the
// step), and reports the end of each pass. Shared by the skeleton animation and the animator.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {

struct AnimationEventData {
    float time = 0;
    std::string name;
};

class ClipPlayhead {
public:
    // A longer step than this many passes drops the rest (a tiny looping clip under a huge step).
    static constexpr int kMaxPassesPerStep = 1000;

    void Start(float duration, bool loop, float startTime = 0) {
        duration_ = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
        loop_ = loop;
        time_ = std::clamp(std::isfinite(startTime) ? startTime : 0.0f, 0.0f, duration_);
        playing_ = true;
        ++serial_;
    }
    void Stop() {
        playing_ = false;
        ++serial_;
    }
    bool Playing() const { return playing_; }
    float Time() const { return time_; }
    float Duration() const { return duration_; }
    bool Loop() const { return loop_; }

    // Events must be sorted by time. fire(name) and passEnd() may restart or stop the playhead;
    // the step then ends there.
    template <typename Fire, typename PassEnd>
    void Advance(float dt, const std::vector<AnimationEventData>& events, Fire&& fire, PassEnd&& passEnd) {
        if (!playing_ || !(dt > 0) || !std::isfinite(dt))
            return;
        const unsigned serial = serial_;
        float left = dt;
        for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
            const float from = time_;
            const float room = duration_ - from;
            const bool ends = left >= room;
            const float to = ends ? duration_ : from + left;
            for (const AnimationEventData& e : events) {
                if (e.time < from)
                    continue;
                if (ends ? e.time > to : e.time >= to)
                    break;
                fire(e.name);
                if (serial != serial_)
                    return;
            }
            if (!ends) {
                time_ = to;
                return;
            }
            left -= room;
            time_ = duration_;
            if (!loop_)
                playing_ = false;
            passEnd();
            if (serial != serial_ || !playing_)
                return;
            time_ = 0;
            // A clip without length plays one pass per step.
            if (duration_ <= 0 || left <= 0)
                return;
        }
        time_ = std::fmod(left, duration_);
    }

private:
    float duration_ = 0;
    float time_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    unsigned serial_ = 0;
};

}  // namespace platform
