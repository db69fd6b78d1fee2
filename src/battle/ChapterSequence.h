#pragma once
// One event of a chapter timeline: a table row that spawns mobs once or repeatedly, warns of a boss
// or a wave, brings a (sub-)boss or zooms the camera once its time has come.
#include <string>

#include "data/SequenceData.h"
#include "platform/Event.h"

namespace tqv {

class ChapterSequence {
public:
    explicit ChapterSequence(const SequenceData& data);

    // Does nothing once ended or before the row's event time; an unknown event type never ends.
    void Update(float currentTime);
    bool IsEnd() const { return _isEnd; }
    int SpawnedCount() const { return _spawnedCount; }
    const SequenceData& Data() const { return _data; }

    // (mobId, mobType, spawnRange, hpRate, atkRate) for each spawn.
    platform::Event<int, const std::string&, float, float, float> OnSpawnEvent;
    // The boss warning begins (true) and ends (false).
    platform::Event<bool> OnBossWarning;
    platform::Event<> OnManyWarning;
    // (zoomRate, seconds)
    platform::Event<float, float> OnZoom;

private:
    void Spawn(int count);
    void UpdateSpawnRepeat(float currentTime);
    void UpdateBossWarning(float currentTime);

    SequenceData _data;
    bool _isEnd = false;
    bool _beginEvent = false;
    int _spawnedCount = 0;
    float _nextSpawnTime = 0;
};

}  // namespace tqv
