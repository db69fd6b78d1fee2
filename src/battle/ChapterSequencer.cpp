/*
 * Drives timeline events from one scaled clock and passes what they raise to the handler and
 * effects given at construction. Each Update advances the clock, updates the events in order,
 * drops the ended ones and then runs the time listeners that are due.
 */
#include "battle/ChapterSequencer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "platform/EngineLog.h"

namespace tqv {

ChapterSequencer::ChapterSequencer(MobSpawnDelegate handler, Effects effects)
    : _mobSpawnDelegate(std::move(handler)), _effects(std::move(effects)) {}

void ChapterSequencer::Load(const std::string& sequenceKey) {
    const DataManager* tables = DataManager::Instance();
    if (!tables) {
        platform::EngineLog::Error("ChapterSequencer: NO TABLES FOR " + sequenceKey);
        return;
    }
    for (const SequenceData* row : tables->ChapterSequence().GetAllBySequenceKey(sequenceKey))
        Add(*row);
}

void ChapterSequencer::Add(const SequenceData& data) {
    auto event = std::make_unique<ChapterSequence>(data);
    // The listeners capture this, so the sequencer must stay at its address while it owns events.
    event->OnSpawnEvent.AddListener(
        [this](int mobId, const std::string& mobType, float spawnRange, float hpRate, float atkRate) {
            T_OnSpawnEvent(mobId, mobType, spawnRange, hpRate, atkRate);
        });
    event->OnBossWarning.AddListener([this](bool begin) {
        if (_effects.bossWarning)
            _effects.bossWarning(begin);
    });
    event->OnManyWarning.AddListener([this] {
        if (_effects.manyWarning)
            _effects.manyWarning();
    });
    event->OnZoom.AddListener([this](float rate, float seconds) {
        if (_effects.zoom)
            _effects.zoom(rate, seconds);
    });
    _events.push_back(std::move(event));
}

void ChapterSequencer::T_OnSpawnEvent(int mobId, const std::string& mobType, float spawnRange, float hpRate,
                                      float atkRate) {
    if (_mobSpawnDelegate)
        _mobSpawnDelegate(mobId, mobType, spawnRange, hpRate, atkRate);
}

void ChapterSequencer::Update(float deltaTime) {
    if (_timePause || _isEnd)
        return;
    // Tested before the clock advances, so a sequencer with nothing loaded also ends on its first
    // unpaused update. After that Update returns at once and waiting time listeners no longer run.
    if (_events.empty()) {
        _isEnd = true;
        OnEnd.Invoke();
        return;
    }
    _currentTime += _multipleTime * deltaTime;
    // The size is read again on each pass, so a row added by a callback is updated in this same
    // loop.
    for (std::size_t i = 0; i < _events.size(); ++i)
        _events[i]->Update(_currentTime);
    std::erase_if(_events, [](const std::unique_ptr<ChapterSequence>& event) { return event->IsEnd(); });

    // Due callbacks leave the list before the first one runs, so a callback that calls
    // AddTimeListener does not alter the list during the erase. Its new listener waits for a later
    // update, even if its time has passed.
    std::vector<std::function<void()>> due;
    std::erase_if(_timeListener, [this, &due](std::pair<float, std::function<void()>>& listener) {
        if (listener.first > _currentTime)
            return false;
        due.push_back(std::move(listener.second));
        return true;
    });
    for (auto& callback : due)
        if (callback)
            callback();
}

void ChapterSequencer::AddTimeListener(float time, std::function<void()> callback) {
    _timeListener.emplace_back(time, std::move(callback));
}

}  // namespace tqv
