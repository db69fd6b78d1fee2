/*
 * Runs one timeline row against the clock passed to Update, which picks the behaviour by the row's
 * event type. One-shot types raise their event and end in the same call, while repeated spawns and
 * the boss warning stay alive over the row's duration. A listener added after the row fell due
 * misses what was already raised.
 */
#include "battle/ChapterSequence.h"

namespace tqv {

ChapterSequence::ChapterSequence(const SequenceData& data) : _data(data) {}

void ChapterSequence::Update(float currentTime) {
    if (_isEnd || currentTime < _data.EventTime)
        return;
    const std::string& type = _data.EventType;
    if (type == "SpawnOnce") {
        Spawn(_data.BeginSpawnCount);
        _isEnd = true;
    } else if (type == "SpawnRepeat") {
        UpdateSpawnRepeat(currentTime);
    } else if (type == "BossWarning") {
        UpdateBossWarning(currentTime);
    } else if (type == "ManyWarning") {
        OnManyWarning.Invoke();
        _isEnd = true;
    } else if (type == "SubBoss" || type == "Boss") {
        Spawn(1);
        _isEnd = true;
    } else if (type == "ZoomOut") {
        OnZoom.Invoke(_data.ZoomRate, _data.Duration);
        _isEnd = true;
    }
}

void ChapterSequence::Spawn(int count) {
    for (int i = 0; i < count; ++i) {
        ++_spawnedCount;
        OnSpawnEvent.Invoke(_data.MobId, _data.MobType, _data.SpawnRange, _data.HpRate, _data.AtkRate);
    }
}

void ChapterSequence::UpdateSpawnRepeat(float currentTime) {
    if (!_beginEvent) {
        _beginEvent = true;
        Spawn(_data.BeginSpawnCount);
        _nextSpawnTime = currentTime + _data.SpawnTimeGap;
    }
    // With EventTime 10, Duration 5, gap 2 and one update per second, batches follow at 12 and 14
    // and the row ends at 15. A call spawns at most one repeat batch, and the next time counts
    // from this update, so a late frame shifts the rest.
    if (currentTime >= _nextSpawnTime) {
        Spawn(_data.SpawnCountAtOnce);
        _nextSpawnTime = currentTime + _data.SpawnTimeGap;
    }
    if (currentTime >= _data.EventTime + _data.Duration)
        _isEnd = true;
}

void ChapterSequence::UpdateBossWarning(float currentTime) {
    if (!_beginEvent) {
        _beginEvent = true;
        OnBossWarning.Invoke(true);
    }
    // A first update already past the end raises true and then false in one call, so listeners
    // still get both.
    if (currentTime >= _data.EventTime + _data.Duration) {
        _isEnd = true;
        OnBossWarning.Invoke(false);
    }
}

}  // namespace tqv
