#pragma once
// A normal-mode run's chapter timeline: the events of one sequence key in table order, advanced by
// the frame time times a speed factor. Spawns go to the handler; the end (no event left) is raised
// once, on the update after the last event ended.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ChapterSequence.h"
#include "platform/Event.h"

namespace tqv {

class ChapterSequencer {
public:
    using MobSpawnDelegate = std::function<void(int mobId, const std::string& mobType, float spawnRange,
                                                float hpRate, float atkRate)>;

    // What the non-spawn events act on: the top bar's warnings, the warning effect and the camera.
    struct Effects {
        std::function<void(bool begin)> bossWarning;
        std::function<void()> manyWarning;
        std::function<void(float zoomRate, float seconds)> zoom;
    };

    explicit ChapterSequencer(MobSpawnDelegate handler, Effects effects = {});

    // Adds an event for every SequenceData row whose key equals sequenceKey exactly.
    void Load(const std::string& sequenceKey);
    void Add(const SequenceData& data);
    void Update(float deltaTime);
    void TimePause() { _timePause = true; }
    void TimeResume() { _timePause = false; }
    bool IsEmptyEvents() const { return _events.empty(); }
    void AddTimeListener(float time, std::function<void()> callback);
    void JumpTime(int) {}

    float CurrentTime() const { return _currentTime; }
    float MultipleTime() const { return _multipleTime; }
    void SetMultipleTime(float multipleTime) { _multipleTime = multipleTime; }
    bool IsTimePaused() const { return _timePause; }

    platform::Event<> OnEnd;

private:
    void T_OnSpawnEvent(int mobId, const std::string& mobType, float spawnRange, float hpRate, float atkRate);

    std::vector<std::unique_ptr<ChapterSequence>> _events;
    MobSpawnDelegate _mobSpawnDelegate;
    Effects _effects;
    float _currentTime = 0;
    float _multipleTime = 1;
    bool _timePause = false;
    bool _isEnd = false;
    std::vector<std::pair<float, std::function<void()>>> _timeListener;
};

}  // namespace tqv
